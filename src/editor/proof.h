// The proof of a level: the keys of a test-play that completed it, replayed through the
// whole game from the title, as `--warp N` plays it, against the edited level. The
// replay needs a headless host, so the application supplies it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wendle {

class ProofReplayer {
public:
    virtual ~ProofReplayer() = default;
    // The demo text, from the title, that plays `polls` (one pollKey result each, ""
    // for none) as the first attempt at `level` with character 1 in normal mode.
    virtual std::string demoFor(int level, std::string_view fileName, const std::vector<std::string>& polls) const = 0;
    // True when the demo, replayed from the title with the run starting at `level` and
    // that level's file holding `levelText`, completes `level` in its first attempt.
    virtual bool completes(int level, std::string_view levelText, std::string_view demoText) const = 0;
    // True when the whole-game demo, replayed from the title with `level`'s file holding
    // `levelText` and every other file as the data folder has it, completes every level
    // in its first attempt.
    virtual bool wholeGameCompletes(int level, std::string_view levelText, std::string_view demoText) const = 0;
};

}  // namespace wendle
