// The real program, headless in a child process, on one demo per row: the title and
// its exits, picture and level file errors, and the play loop's outcomes, each seen as
// a person meets it, through the state file, the exit status and the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "levels/level_test_files.h"
#include "platform/read_limits.h"
#include "support/run_wendle.h"
#include "support/temp_data_folder.h"

namespace wendle::testing {
namespace {

// Menu option 1, the fat worm, normal difficulty; then the play keys.
constexpr const char* StartRun = "1 1 n ";

enum class Compare { Equal, Below, Above, AtLeast };

// A number in the state file, by JSON pointer ("/run/figureX").
struct StateNumber {
    const char* pointer;
    Compare compare;
    double value;
};

struct Event {
    const char* outcome;
    int frame = 0;   // 0: any frame
    int level = -1;  // -1: any level
};

struct Pixel {
    int x, y, colour;
};

// A second run whose end this row must share: its whole screen, or one state number.
struct SameAs {
    const char* demo;
    const char* pointer = nullptr;  // nullptr: the screen
};

struct Scenario {
    const char* name;
    std::string demo{};
    std::string data{};                           // the data folder; empty: a made one
    std::function<void(TempDataFolder&)> make{};  // fills the made folder (nothing: an empty one)
    std::vector<std::string> args{};
    int status = 0;
    const char* ended = nullptr;  // nullptr: not checked
    const char* mode = nullptr;   // the state's mode, and the screen picture's size with it
    const char* fatalError = nullptr;
    std::string errorsContain{};                 // a part of standard error
    std::optional<std::vector<Event>> events{};  // every outcome, in order
    std::vector<StateNumber> numbers{};
    std::vector<Pixel> pixels{};
    std::optional<SameAs> sameAs{};
    void (*check)(const WendleRun&) = nullptr;  // what needs more than the fields above
};

// --warp N: the level as the screen numbers it, 1 to 22 (the state file's level N - 1).
std::vector<std::string> warp(int shownLevel) { return {"--warp", std::to_string(shownLevel)}; }

std::string play(const std::string& keys) { return StartRun + keys; }

const std::vector<Event> None{};

// The title over a black backdrop: the first specks of the random sequence, the menu
// box's outline and the "1" of "1) Play".
void showsTheTitle(const WendleRun& run) {
    ASSERT_EQ(run.width, 320);
    ASSERT_EQ(run.height, 200);
    for (const auto& speck : {std::pair{225, 106}, std::pair{185, 57}, std::pair{96, 154}}) {
        EXPECT_EQ(run.pixel(speck.first, speck.second), 15);
    }
    for (int x = 100; x <= 200; ++x) EXPECT_EQ(run.pixel(x, 150), 2) << x;
    for (int y = 100; y <= 150; ++y) EXPECT_EQ(run.pixel(100, y), 2) << y;
    // The glyph's cell from (104, 104): white on black.
    int white = 0, black = 0;
    for (int y = 104; y < 112; ++y) {
        for (int x = 104; x < 112; ++x) {
            white += run.pixel(x, y) == 15;
            black += run.pixel(x, y) == 0;
        }
    }
    EXPECT_GT(white, 0);
    EXPECT_EQ(white + black, 64);
}

// The ending's red title line: some red in the first text row.
void showsTheEndingTitleLine(const WendleRun& run) {
    int red = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < run.width; ++x) red += run.pixel(x, y) == 4;
    }
    EXPECT_GT(red, 0);
}

void writesEveryStateField(const WendleRun& run) {
    EXPECT_FALSE(run.state.contains("fatalError"));
    for (const char* key : {"run", "text", "frame", "events", "virtualSeconds", "wallSeconds"}) {
        EXPECT_TRUE(run.state.contains(key)) << key;
    }
}

void namesItsErrorOnStandardError(const WendleRun& run) {
    ASSERT_TRUE(run.state["fatalError"].is_string());
    EXPECT_NE(run.errors.find(run.state["fatalError"].get<std::string>()), std::string::npos) << run.errors;
}

void writeHugeLevel(TempDataFolder& folder) {
    std::filesystem::copy_file(fixturePath("levels/play/wendle.PED"), folder.path() / "wendle.PED");
    folder.writeLevel("LVl1.LVL", levelText(repeated("1", 12 * 100000)) + "6\r\n");
}

// A game file one byte past what the program reads of its kind: sparse, so quick to make.
std::function<void(TempDataFolder&)> fileOverItsCap(std::string relative, std::size_t cap) {
    return [relative = std::move(relative), cap](TempDataFolder& folder) {
        std::filesystem::copy_file(fixturePath("levels/play/wendle.PED"), folder.path() / "wendle.PED",
                                   std::filesystem::copy_options::overwrite_existing);
        folder.writeLevel("LVl1.LVL", "6\r\n");
        std::filesystem::resize_file(folder.path() / relative, cap + 1);
    };
}

// Where the water on level 2's fixture stops the figure: short of the border tile.
constexpr float SlideStopsFrom = 159.5f - 11;
constexpr float SlideStopsBefore = 148.5f + 0.18f;

// The run of "4" on the plain title, which other title rows must end on unchanged.
constexpr const char* TitleExit = "4";

const Scenario Scenarios[] = {
    // The title menu and how the program leaves it.
    {.name = "FourEndsOnTheTitle",
     .demo = TitleExit,
     .data = fixturePath("game/blank_title"),
     .ended = "endProgram",
     .mode = "320x200x256",
     .check = showsTheTitle},
    {.name = "FourEndsTheProgramWithEveryStateField",
     .demo = "4\n",
     .data = WENDLE_SOURCE_DATA,
     .ended = "endProgram",
     .mode = "320x200x256",
     .numbers = {{"/polls", Compare::Equal, 1}},
     .check = writesEveryStateField},
    {.name = "EmptyPollsAndOtherKeysEndAsADemoOnTheSameTitle",
     .demo = ". 5 a A <up> .20",
     .data = fixturePath("game/blank_title"),
     .ended = "demo",
     .sameAs = SameAs{TitleExit}},
    {.name = "DemoOfEmptyPollsEndsWithTheDemo",
     .demo = ". .5 # nothing pressed\n",
     .data = WENDLE_SOURCE_DATA,
     .ended = "demo",
     .mode = "320x200x256",
     .numbers = {{"/polls", Compare::Equal, 7}}},  // the seventh poll finds the demo over
    {.name = "OneBlackPixelPictureLeavesTheTitleWhole",
     .demo = TitleExit,
     .data = fixturePath("pictures/one_black_pixel"),
     .pixels = {{0, 0, 0}},
     .check = showsTheTitle},
    {.name = "PictureWithoutEndMarkerIsFatal",
     .demo = TitleExit,
     .data = fixturePath("pictures/no_end_marker"),
     .status = 1,
     .ended = "fatalError",
     .fatalError = "Input past end of file"},
    {.name = "MissingPictureIsFatal", .demo = TitleExit, .status = 1, .fatalError = "File not found"},
    {.name = "MissingDataFolderIsFatalAndSaysSo",
     .demo = "",
     .data = "/nonexistent/wendle-data",
     .status = 1,
     .ended = "fatalError",
     .check = namesItsErrorOnStandardError},

    // Where a run starts: the first level without --warp, else the level as the screen numbers it.
    {.name = "WithoutWarpTheRunStartsAtTheFirstLevel",
     .demo = play(""),
     .data = WENDLE_SOURCE_DATA,
     .events = None,
     .numbers = {{"/run/level", Compare::Equal, 0}}},
    {.name = "WarpOneStartsAtTheFirstLevel",
     .demo = play(""),
     .data = WENDLE_SOURCE_DATA,
     .args = warp(1),
     .events = None,
     .numbers = {{"/run/level", Compare::Equal, 0}}},
    {.name = "WarpTwentyTwoStartsAtTheLastLevel",
     .demo = play(""),
     .data = WENDLE_SOURCE_DATA,
     .args = warp(22),
     .events = None,
     .numbers = {{"/run/level", Compare::Equal, 21}}},

    // A whole run's ends.
    {.name = "CompletingLevelTwentyOneShowsTheEndingAndEnds",
     .demo = play("a*30 p*34 .5"),
     .data = fixturePath("game/open_road"),
     .args = warp(22),
     .ended = "endProgram",
     .mode = "640x480x16",
     .events = std::vector<Event>{{.outcome = "Completed", .level = 21}},
     .numbers = {{"/run/level", Compare::Equal, 22}},
     .check = showsTheEndingTitleLine},
    {.name = "UltraHardDeathReturnsToATitleWithGreenMenu",
     .demo = "1 1 y p p p 4",
     .data = fixturePath("game/lava_ahead"),
     .ended = "endProgram",
     .numbers = {{"/run/attempts", Compare::Equal, 2}, {"/text/colour", Compare::Equal, 2}}},

    // Play: outcomes, the frames they fire in, and where the run stands after them.
    {.name = "RacerWinsInFrame851AndTheRetryStartsAfresh",
     .demo = play(".851"),
     .data = fixturePath("levels/play"),
     .args = warp(12),
     .events = std::vector<Event>{{"LostRace", 851}},
     .numbers = {{"/run/attempts", Compare::Equal, 2},
                 {"/run/racerX", Compare::Below, 131},
                 {"/run/racerY", Compare::Below, 56},
                 {"/run/figureX", Compare::Equal, 100},
                 {"/run/direction", Compare::Equal, 3}}},
    {.name = "FigureWalkedOntoLavaDies",
     .demo = play("p p p ."),
     .data = fixturePath("levels/play"),
     .args = warp(1),
     .events = std::vector<Event>{{"Died", 4}},
     .numbers = {{"/run/attempts", Compare::Equal, 2}}},
    {.name = "WhiteBandKillsFacingRight",
     .demo = play("p*39"),
     .data = fixturePath("levels/play"),
     .args = warp(7),
     .events = std::vector<Event>{{"Died", 40}}},
    {.name = "WhiteBandSparesAFigureFacingUp",
     .demo = play("q*7 .5"),
     .data = fixturePath("levels/play"),
     .args = warp(7),
     .events = None,
     .numbers = {{"/run/figureY", Compare::Equal, 34}}},
    {.name = "WaterCarriesTheFigure",
     .demo = play(".100"),
     .data = fixturePath("levels/play"),
     .args = warp(3),
     .numbers = {{"/run/figureX", Compare::Above, 100 + 100 * 0.09f - 0.01f}}},
    {.name = "WaterStopsShortOfTheBorder",
     .demo = play(".700"),
     .data = fixturePath("levels/play"),
     .args = warp(3),
     .numbers = {{"/run/figureX", Compare::AtLeast, SlideStopsFrom},
                 {"/run/figureX", Compare::Below, SlideStopsBefore}}},
    {.name = "WaterLeavesTheStoppedFigureWhereItIs",
     .demo = play(".900"),
     .data = fixturePath("levels/play"),
     .args = warp(3),
     .events = None,
     .sameAs = SameAs{"1 1 n .700", "/run/figureX"}},
    {.name = "EscapeEndsTheProgram",
     .demo = play("p <esc> p"),
     .data = fixturePath("levels/play"),
     .args = warp(1),
     .ended = "endProgram",
     .numbers = {{"/run/figureX", Compare::Equal, 103}}},
    {.name = "HugeLevelFileIsPaintedToItsEnd",
     .demo = play(".2"),
     .make = writeHugeLevel,
     .args = warp(1),
     .ended = "demo",
     .numbers = {{"/run/tileY", Compare::Equal, 50 + 10 * 100000}},
     .pixels = {{150, 100, 2}}},

    // Level sixteen's laser through its cycle. The program ends at the first poll without
    // a demo token, so ".N" shows frame N + 1.
    {.name = "LaserRedInTheFirstFrame",
     .demo = play(""),
     .data = fixturePath("levels/play"),
     .args = warp(17),
     .events = None,
     .pixels = {{155, 125, 4}}},
    {.name = "LaserGreenInFrame2",
     .demo = play(".1"),
     .data = fixturePath("levels/play"),
     .args = warp(17),
     .events = None,
     .pixels = {{155, 125, 2}}},
    {.name = "LaserGreenInFrame160",
     .demo = play(".159"),
     .data = fixturePath("levels/play"),
     .args = warp(17),
     .events = None,
     .pixels = {{155, 125, 2}}},
    {.name = "LaserAtItsThresholdLeavesTheRepaintedTiles",
     .demo = play(".159 q"),
     .data = fixturePath("levels/play"),
     .args = warp(17),
     .events = None,
     .pixels = {{155, 125, 8}}},
    {.name = "LaserRedInFrame162",
     .demo = play(".161"),
     .data = fixturePath("levels/play"),
     .args = warp(17),
     .events = None,
     .pixels = {{155, 125, 4}}},
    {.name = "LaserRedInFrame201",
     .demo = play(".200"),
     .data = fixturePath("levels/play"),
     .args = warp(17),
     .events = None,
     .pixels = {{155, 125, 4}}},
    {.name = "LaserGreenAgainInFrame202",
     .demo = play(".201"),
     .data = fixturePath("levels/play"),
     .args = warp(17),
     .events = None,
     .pixels = {{155, 125, 2}}},

    // Level files the game cannot read end the program through its fatal error.
    {.name = "LevelFileWithoutEndCodeIsFatal",
     .demo = play(". ."),
     .data = fixturePath("levels/bad"),
     .args = warp(1),
     .status = 1,
     .ended = "fatalError",
     .fatalError = "Input past end of file"},
    {.name = "BinaryLevelFileWithoutEndCodeIsFatal",
     .demo = play(". ."),
     .data = fixturePath("levels/bad"),
     .args = warp(2),
     .status = 1,
     .ended = "fatalError",
     .fatalError = "Input past end of file"},
    {.name = "LevelFileOverItsCapIsFatal",
     .demo = play(". ."),
     .make = fileOverItsCap("old/LVl1.LVL", read_limits::Level.bytes),
     .args = warp(1),
     .status = 1,
     .ended = "fatalError",
     .fatalError = "Permission denied",
     .errorsContain = "LVl1.LVL: larger than 16 MiB, more than a level file holds"},
    {.name = "TitlePictureOverItsCapIsFatal",
     .demo = "4",
     .make = fileOverItsCap("wendle.PED", read_limits::TitlePicture.bytes),
     .status = 1,
     .ended = "fatalError",
     .fatalError = "File not found",
     .errorsContain = "wendle.PED: larger than 32 MiB, more than the title picture holds"},
    {.name = "MissingLevelFileIsFatal",
     .demo = play(". ."),
     .data = fixturePath("levels/bad"),
     .args = warp(3),
     .status = 1,
     .ended = "fatalError",
     .fatalError = "File not found"},
    {.name = "LevelFileOfLineFeedsRunsTogetherAndIsFatal",
     .demo = play(". ."),
     .data = fixturePath("levels/bad"),
     .args = warp(4),
     .status = 1,
     .ended = "fatalError",
     .fatalError = "Input past end of file"},
    {.name = "MissingLevelFolderIsFatalAndNamedOnStandardError",
     .demo = play(". ."),
     .data = fixturePath("levels/no_level_folder"),
     .args = warp(1),
     .status = 1,
     .ended = "fatalError",
     .fatalError = "Path not found",
     .errorsContain = ": no folder " + fixturePath("levels/no_level_folder") + "/old"},
    // The screen shows the game's own text; standard error also names what the host looked for.
    {.name = "MissingDataFolderIsNamedOnStandardError",
     .demo = ". .",
     .data = fixturePath("levels/no_such_folder"),
     .status = 1,
     .ended = "fatalError",
     .errorsContain = "Path not found (opening wendle.PED): no folder " + fixturePath("levels/no_such_folder")},
};

// Runs `demo` with the row's data folder and arguments.
WendleRun runOn(const Scenario& row, const std::string& demo) {
    std::optional<TempDataFolder> made;
    std::string data = row.data;
    if (data.empty()) {
        made.emplace();
        if (row.make) row.make(*made);
        data = made->path().string();
    }
    std::vector<std::string> args{"--data", data};
    args.insert(args.end(), row.args.begin(), row.args.end());
    return runWendle(demo, args);
}

void expectNumber(const WendleRun& run, const StateNumber& number) {
    const nlohmann::json::json_pointer pointer(number.pointer);
    ASSERT_TRUE(run.state.contains(pointer)) << number.pointer;
    const double value = run.state[pointer].get<double>();
    switch (number.compare) {
        case Compare::Equal: EXPECT_EQ(value, number.value) << number.pointer; break;
        case Compare::Below: EXPECT_LT(value, number.value) << number.pointer; break;
        case Compare::Above: EXPECT_GT(value, number.value) << number.pointer; break;
        case Compare::AtLeast: EXPECT_GE(value, number.value) << number.pointer; break;
    }
}

void expectEvents(const WendleRun& run, const std::vector<Event>& events) {
    const nlohmann::json& logged = run.state["events"];
    ASSERT_EQ(logged.size(), events.size()) << logged.dump();
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(logged[i]["outcome"], events[i].outcome) << i;
        if (events[i].frame != 0) {
            EXPECT_EQ(logged[i]["frame"], events[i].frame) << i;
        }
        if (events[i].level >= 0) {
            EXPECT_EQ(logged[i]["level"], events[i].level) << i;
        }
    }
}

void expectMode(const WendleRun& run, const std::string& mode) {
    EXPECT_EQ(run.state["mode"], mode);
    EXPECT_EQ(mode.rfind(std::to_string(run.width) + "x" + std::to_string(run.height) + "x", 0), 0u)
        << run.width << "x" << run.height;
}

void expectSameAs(const Scenario& row, const WendleRun& run, const SameAs& other) {
    const WendleRun reference = runOn(row, other.demo);
    ASSERT_EQ(reference.status, 0) << reference.errors;
    if (other.pointer == nullptr) {
        EXPECT_EQ(run.screen, reference.screen) << "the screen of \"" << other.demo << "\"";
        return;
    }
    const nlohmann::json::json_pointer pointer(other.pointer);
    EXPECT_EQ(run.state[pointer], reference.state[pointer]) << other.pointer << " of \"" << other.demo << "\"";
}

class ProgramScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(ProgramScenario, EndsAsTheRowSays) {
    const Scenario& row = GetParam();
    const WendleRun run = runOn(row, row.demo);
    ASSERT_EQ(run.status, row.status) << run.errors;
    ASSERT_TRUE(run.state.is_object()) << "no state file; " << run.errors;
    if (row.ended != nullptr) {
        EXPECT_EQ(run.state["ended"], row.ended);
    }
    if (row.mode != nullptr) expectMode(run, row.mode);
    if (row.fatalError != nullptr) {
        EXPECT_EQ(run.state["fatalError"], row.fatalError);
    }
    EXPECT_NE(run.errors.find(row.errorsContain), std::string::npos) << run.errors;
    if (row.events) expectEvents(run, *row.events);
    for (const StateNumber& number : row.numbers) expectNumber(run, number);
    for (const Pixel& pixel : row.pixels) {
        EXPECT_EQ(run.pixel(pixel.x, pixel.y), pixel.colour) << pixel.x << "," << pixel.y;
    }
    if (row.sameAs) expectSameAs(row, run, *row.sameAs);
    if (row.check != nullptr) row.check(run);
}

INSTANTIATE_TEST_SUITE_P(Rows, ProgramScenario, ::testing::ValuesIn(Scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wendle::testing
