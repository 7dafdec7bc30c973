// The editor's proofs, replayed through the whole game on a headless host in-process.
#pragma once

#include <filesystem>

#include "editor/proof.h"

namespace wendle {

class HeadlessProofReplayer : public ProofReplayer {
public:
    // dataFolder: where the title picture is found; the level comes from the caller.
    explicit HeadlessProofReplayer(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

    std::string demoFor(int level, std::string_view fileName, const std::vector<std::string>& polls) const override;
    bool completes(int level, std::string_view levelText, std::string_view demoText) const override;
    bool wholeGameCompletes(int level, std::string_view levelText, std::string_view demoText) const override;

private:
    std::filesystem::path dataFolder_;
};

}  // namespace wendle
