// A code only ever becomes cells and keys: nothing in it names a file, so a code can
// make the program neither read nor write one.
#include "app/shared_levels.h"

#include <stdexcept>

#include "app/proof_replay.h"
#include "levels/level_catalogue.h"
#include "levels/level_numbers.h"
#include "platform/data_folder.h"
#include "platform/program_end.h"
#include "platform/read_limits.h"
#include "share/share_link.h"
#include "share/shared_level_file.h"

namespace wendle {

namespace {

// Turns a level of the data folder into a share code, and a share code into a level ready to play.
// Both directions rebuild the level file's text from the shared cells and replay the proof on that
// text, so a proof counts only when the replay reports a completion frame. Codes number levels
// from 1, while file lookups and replays number them from 0, and each direction converts once.
constexpr std::string_view DemoFolder = "demos";

// Turns DataFolder's FatalError into the std::runtime_error that shareLevelOfData promises its
// callers. The message counts as the screen does, so level 0 is reported as level 1.
std::filesystem::path levelFilePath(const std::filesystem::path& dataFolder, int level) {
    try {
        return DataFolder(dataFolder).resolve(levelFileName(static_cast<float>(level)));
    } catch (const FatalError& error) {
        throw std::runtime_error("level " + std::to_string(level + 1) + "'s file " +
                                 std::string(levelFileName(static_cast<float>(level))) + " in " + dataFolder.string() +
                                 ": " + error.message());
    }
}

}  // namespace

std::filesystem::path levelDemoPath(const std::filesystem::path& dataFolder, int level) {
    return dataFolder / DemoFolder / levelDemoName(level);
}

ShippedDemo shippedDemoOf(const std::filesystem::path& dataFolder, int level) {
    const std::filesystem::path path = levelDemoPath(dataFolder, level);
    std::error_code ignored;
    // With an error code passed in, a path that cannot be examined gives false instead of
    // throwing, and so reads as a missing demo.
    if (!std::filesystem::is_regular_file(path, ignored))
        return ShippedDemo{std::nullopt, "there is no " + path.string()};
    try {
        return ShippedDemo{loadDemo(path), {}};
    } catch (const DemoError& error) {
        return ShippedDemo{std::nullopt, error.what()};
    }
}

LevelShare shareLevelOfData(const std::filesystem::path& dataFolder, int level) {
    // Level 1 becomes 0 for the files and the replay; the code itself keeps the 1.
    const int gameLevel = level - 1;
    const std::filesystem::path levelPath = levelFilePath(dataFolder, gameLevel);
    SharedLevel shared{level, {}, std::nullopt};
    try {
        shared.cells = sharedCellsOfLevelFile(readRegularFile(levelPath, read_limits::Level));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(levelPath.string() + ": " + error.what());
    }
    LevelShare result;
    ShippedDemo demo = shippedDemoOf(dataFolder, gameLevel);
    if (!demo.steps) {
        result.proofNote = "no proof: " + demo.missing;
    } else {
        // The replay runs on text rebuilt from the cells, not on the file as read, because
        // prepareSharedPlay rebuilds the same way from the code.
        const ProofVerdict verdict =
            HeadlessProofReplayer(dataFolder).verdict(gameLevel, levelFileOfSharedCells(shared.cells), *demo.steps);
        result.proofFrame = verdict.frame;
        const std::string demoPath = levelDemoPath(dataFolder, gameLevel).string();
        if (result.proofFrame) {
            shared.proof = std::move(demo.steps);
        } else if (verdict.pastWorkLimit) {
            result.proofNote = "no proof: " + demoPath + " is refused: " + pastWorkLimitReason();
        } else {
            result.proofNote = "no proof: " + demoPath + " does not complete the level as it is";
        }
    }
    try {
        result.code = shareCodeOf(shared);
    } catch (const std::invalid_argument& error) {
        // A demo the game reads may hold a key a proof cannot carry; share the cells alone.
        shared.proof.reset();
        // The replay has already set this frame; left in place, it would claim a proof that the
        // code no longer carries.
        result.proofFrame.reset();
        result.proofNote = std::string("no proof: ") + error.what();
        result.code = shareCodeOf(shared);
    }
    return result;
}

SharedPlay prepareSharedPlay(const std::filesystem::path& dataFolder, std::string_view codeOrLink) {
    SharedPlay play;
    play.code = readShareCode(shareCodeInText(codeOrLink));
    play.levelText = levelFileOfSharedCells(play.code.cells);
    play.status.level = play.code.level - 1;
    if (play.code.proof) {
        const ProofVerdict verdict =
            HeadlessProofReplayer(dataFolder).verdict(play.status.level, play.levelText, *play.code.proof);
        // A proof that does not hold leaves the frame empty and the level still playable. Only
        // passing the work limit also fills proofNote.
        play.status.frame = verdict.frame;
        play.status.proven = verdict.frame.has_value();
        if (verdict.pastWorkLimit)
            play.proofNote = "the share code's proof is refused unchecked: " + pastWorkLimitReason();
    }
    return play;
}

}  // namespace wendle
