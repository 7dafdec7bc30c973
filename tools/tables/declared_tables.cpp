// Start values come from the level setup itself, run on a platform that draws into
// memory, so they are the values a level really starts with.
#include "declared_tables.h"

#include <optional>
#include <string>
#include <string_view>

#include "levels/level_catalogue.h"
#include "levels/level_setup.h"
#include "levels/run_state.h"
#include "levels/tile_marks.h"
#include "platform/display.h"
#include "platform/null_host.h"
#include "platform/platform.h"
#include "platform/screen_mode.h"
#include "play/lasers.h"

namespace wendle::tables {

namespace {

using nlohmann::json;

// The catalogue names files as the game opens them ("c:\old\LVl1.LVL"); the tools
// find them in data/old/ by their own name.
std::string_view ownName(std::string_view file) { return file.substr(file.find_last_of('\\') + 1); }

// Any kind other than `CircleSpecks` comes out as "SquareSpecks", so a new kind needs a case of
// its own here.
const char* backdropName(BackdropKind kind) {
    return kind == BackdropKind::CircleSpecks ? "CircleSpecks" : "SquareSpecks";
}

// Each level gets a fresh `RunState`, so nothing carries over from the level before; only the
// platform is shared. The level and character go in first because `run` is the only way the two
// setup calls learn them, and the reset comes before the setup as its results are what is
// exported. The values are those for character 1.
json startValues(Platform& platform, int level) {
    RunState run;
    run.level = static_cast<float>(level);
    run.character = 1;
    resetForLevel(run);
    setUpLevel(platform, run);
    return {{"figureX", run.figureX},      {"figureY", run.figureY}, {"direction", run.direction},
            {"chaserX", run.chaserX},      {"chaserY", run.chaserY}, {"racerX", run.racerX},
            {"racerY", run.racerY},        {"pelletX", run.pelletX}, {"pelletY", run.pelletY},
            {"laserTimer", run.laserTimer}};
}

// The screen mode is set once, before the loop, since the level setup called from `startValues`
// draws on this platform. The host is declared before the platform that is built on it, so it is
// also destroyed after it.
json levels() {
    NullHost host;
    Platform platform(host, DataFolder("."));
    platform.screen().setScreenMode(ScreenMode::Mode320x200x256);
    json list = json::array();
    for (int level = 0; level < LevelCount; ++level) {
        const LevelEntry& entry = levelEntry(static_cast<float>(level));
        // `ownName` cuts "c:\old\LVl1.LVL" to "LVl1.LVL". A name with no backslash stays whole,
        // because `npos + 1` wraps to 0.
        list.push_back({{"level", level},
                        {"file", std::string(ownName(entry.file))},
                        {"backdrop", backdropName(entry.backdrop)},
                        {"backdropColour", entry.backdropColour},
                        {"start", startValues(platform, level)}});
    }
    return list;
}

const char* shapeName(MarkShape shape) {
    switch (shape) {
        case MarkShape::UpRun: return "UpRun";
        case MarkShape::RightRun: return "RightRun";
        // `Dot` leaves the switch for the return below, which also gives a value outside the enum
        // a name instead of running off the end of the function.
        case MarkShape::Dot: break;
    }
    return "Dot";
}

json tiles() {
    json list = json::array();
    for (const TileKind& kind : TileKinds) {
        // Starting from an explicit array makes a tile without marks export `[]`; a default `json`
        // would be `null`. `kind.marks` is dereferenced unchecked, so every entry in `TileKinds`
        // must point to a list.
        json marks = json::array();
        for (const MarkOffset& mark : *kind.marks) marks.push_back({mark.dx, mark.dy});
        // The code is wrapped in a string because a plain `char` would be stored as a number: 'A'
        // would export as 65.
        list.push_back({{"code", std::string(1, kind.code)},
                        {"baseColour", kind.baseColour},
                        {"markColour", kind.markColour},
                        {"shape", shapeName(kind.shape)},
                        {"marks", marks}});
    }
    return list;
}

// There is one entry per block, in the order of `laserBlocks()`, with the level as a field and not
// as a key, so blocks sharing a level would all be kept.
json lasers() {
    json list = json::array();
    for (const LaserBlock& block : laserBlocks()) {
        list.push_back({{"level", block.level},
                        {"box", {block.left, block.top, block.right, block.bottom}},
                        {"colourAbove", block.colourAbove},
                        {"colourBelow", block.colourBelow},
                        {"threshold", block.threshold}});
    }
    return list;
}

}  // namespace

json declaredTables() {
    const ModeInfo& screen = modeInfo(ScreenMode::Mode320x200x256);
    // A braced list becomes an object only when each element is a pair starting with a string;
    // otherwise it becomes an array, as `box` does in `lasers`.
    return {{"screen", {{"width", screen.width}, {"height", screen.height}}},
            {"levels", levels()},
            {"tiles", tiles()},
            {"endCode", std::string(EndCode)},
            {"emptyCode", std::string(EmptyCode)},
            {"lasers", lasers()}};
}

}  // namespace wendle::tables
