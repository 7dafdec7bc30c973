// A proof replayed through the whole game on a headless host in-process: the game from
// its title with the run starting at the level, as `--warp` starts it, over a scratch
// data folder that holds the level's text and the real title picture.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "levels/scratch_data_folder.h"
#include "demo/demo_script.h"

namespace wendle {

// A scratch data folder holding `levelText` as level `level`'s file (0 to 21) and the
// title picture of `dataFolder` (when it has one), for a run of the unchanged game.
ScratchDataFolder scratchLevelFolder(const std::filesystem::path& dataFolder, int level, std::string_view levelText);

// The frame (from 1) in which the demo completes `level` (0 to 21) in its first
// attempt, or nothing when it does not. `dataFolder` is where the title picture is.
std::optional<int> proofCompletionFrame(const std::filesystem::path& dataFolder, int level, std::string_view levelText,
                                        std::vector<DemoStep> steps);

// True when the whole-game demo completes every level in its first attempt with `level`'s
// file holding `levelText` and every other file as `dataFolder` has it.
bool wholeGameCompletes(const std::filesystem::path& dataFolder, int level, std::string_view levelText,
                        std::vector<DemoStep> steps);

}  // namespace wendle
