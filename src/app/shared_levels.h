// Levels as links on the desktop and in the page: the code of a level in the data
// folder (--share), and a code made ready to play (--play-shared) with its proof checked.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "share/share_code.h"

namespace wendle {

// What the state file says of a shared level: which ran, and whether its proof holds.
struct SharedLevelStatus {
    int level = 0;  // 0 to 21, as the game numbers levels
    bool proven = false;
    std::optional<int> frame;  // the frame the proof completes the level in
};

// A level made ready to play from a share code.
struct SharedPlay {
    SharedLevel code;
    std::string levelText;  // the level file the game reads for the code's cells
    SharedLevelStatus status;
    std::string proofNote;  // why the proof was refused without a verdict, when it was
};

// A level's code (level 1 to 22, as the screen counts) and what was found of its proof.
struct LevelShare {
    std::string code;
    std::optional<int> proofFrame;  // the frame its demo completes it in; nothing: no proof
    std::string proofNote;          // why there is no proof, when there is none
};

// The demo that proves level `level` (0 to 21) of the data folder: DATA/demos/levelNN.demo,
// NN as the screen counts.
std::filesystem::path levelDemoPath(const std::filesystem::path& dataFolder, int level);

// The shipped demo of level `level` (0 to 21) as a proof's steps, or why there are none.
struct ShippedDemo {
    std::optional<std::vector<DemoStep>> steps;
    std::string missing;  // "there is no PATH", or why the demo does not read
};
ShippedDemo shippedDemoOf(const std::filesystem::path& dataFolder, int level);

// The code of level `level` (1 to 22) of the data folder: its file's cells, with its demo
// when replaying that demo on those cells completes the level. Throws std::runtime_error
// when the level file cannot be read or is no grid of 120 cells.
LevelShare shareLevelOfData(const std::filesystem::path& dataFolder, int level);

// Reads a code or a link (ShareCodeError when it is refused) and replays its proof, if
// it has one, from the level's start; `dataFolder` is where the title picture is.
SharedPlay prepareSharedPlay(const std::filesystem::path& dataFolder, std::string_view codeOrLink);

}  // namespace wendle
