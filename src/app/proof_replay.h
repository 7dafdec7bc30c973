// A proof replayed through the whole game on a headless host in-process: the game from
// its title with the run starting at the level, as `--warp` starts it, over a data
// folder in memory that holds the level's text and the real title picture. The one replay of
// the editor's proofs, the shared levels', the ghosts' and the whole-game demo.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_script.h"
#include "demo/proof_replayer.h"
#include "platform/data_folder.h"

namespace wendle {

// A data folder in memory holding `levelText` as level `level`'s file (0 to 21) and the
// title picture of `dataFolder` (when it has one), for a run of the unchanged game.
DataFolder sharedLevelFolder(const std::filesystem::path& dataFolder, int level, std::string_view levelText);

// The most calls a proof of one level may make on the host (polls, waits, frames and
// pauses), so that no code takes long to check, whatever it spins through in little
// virtual time (a key held at a menu, the title drawn again and again): the longest
// shipped level's proof makes under 4 000, and this allows some 50 seconds of play.
inline constexpr std::uint64_t ProofWorkLimit = 20'000;
// Why a proof past that bound is refused unchecked: "it runs past the work ...".
std::string pastWorkLimitReason();

// What the replay of a proof found.
struct ProofVerdict {
    std::optional<int> frame;    // the frame (from 1) that completes the level at its first attempt
    bool pastWorkLimit = false;  // refused unchecked: the replay ran past ProofWorkLimit
};

// Where a figure stands in one frame, in the run state's terms.
struct FigureAt {
    float x = 0;
    float y = 0;
    float direction = 0;
    bool operator==(const FigureAt&) const = default;
};
// The figure of each frame of an attempt, the first frame first.
using FigureTrace = std::vector<FigureAt>;

class HeadlessProofReplayer : public ProofReplayer {
public:
    // dataFolder: where the title picture (and, for the whole game, every other level) is.
    explicit HeadlessProofReplayer(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

    ProofDemo demoFor(int level, std::string_view fileName, const std::vector<std::string>& polls) const override;
    bool completes(int level, std::string_view levelText, const std::vector<DemoStep>& steps) const override {
        return verdict(level, levelText, steps).frame.has_value();
    }
    bool wholeGameCompletes(int level, std::string_view levelText, const std::vector<DemoStep>& steps) const override;

    // Whether `steps` complete `level` (0 to 21) in its first attempt, and in which frame.
    ProofVerdict verdict(int level, std::string_view levelText, const std::vector<DemoStep>& steps) const;

    // Where the figure stands in each frame of the first attempt, as it is drawn there,
    // when `steps` complete `level` in it; nothing when they do not (or run past the bound).
    std::optional<FigureTrace> figureTrace(int level, std::string_view levelText,
                                           const std::vector<DemoStep>& steps) const;

private:
    std::filesystem::path dataFolder_;
};

}  // namespace wendle
