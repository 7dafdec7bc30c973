// The command line: every option read, bad ones refused with one line and status 2.
#include "app/command_line.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wendle {
namespace {

// Takes the arguments by value so that the program name can go in front, where parseCommandLine
// expects it; tests then list only what a user would type. No built-in data folder is passed, so
// the parser's own default for that parameter applies. The result holds either a CommandLine or a
// CommandLineExit.
std::variant<CommandLine, CommandLineExit> parse(std::vector<std::string> args) {
    args.insert(args.begin(), "wendle");
    return parseCommandLine(args);
}

// For arguments that must be accepted. A refusal is recorded as a failure with the parser's own
// message and a default CommandLine is returned, so the calling test runs on and its later
// expectations may fail as well. ADD_FAILURE is used because GoogleTest's ASSERT macros need a
// function returning void.
CommandLine good(std::vector<std::string> args) {
    auto parsed = parse(args);
    if (auto* exit = std::get_if<CommandLineExit>(&parsed)) {
        ADD_FAILURE() << exit->error;
        return {};
    }
    return std::get<CommandLine>(parsed);
}

TEST(CommandLine, DefaultsPlayTheGameInAWindow) {
    const CommandLine line = good({});
    EXPECT_TRUE(line.dataFolder.empty());  // no folder built in, none beside the test
    EXPECT_EQ(line.framesPerSecond, 200);
    EXPECT_EQ(line.warpLevel, 0);  // the first level
    EXPECT_FALSE(line.editLevel);
    EXPECT_FALSE(line.headless);
    EXPECT_EQ(line.timeLimitSeconds, 3600);
    // These are tested for presence here, and compared with the given names when the options are
    // set.
    EXPECT_FALSE(line.demo || line.record || line.screen || line.state || line.audio);
    EXPECT_FALSE(line.fullscreen || line.squarePixels || line.mute);
}

// The folder the program's main builds in is the default, unless --data names another.
TEST(CommandLine, TheBuiltInDataFolderIsTheDefault) {
    // Called directly, since parse() has no way to hand over a built-in folder.
    const auto parsed = parseCommandLine({"wendle"}, "/built/in/data");
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
    EXPECT_EQ(std::get<CommandLine>(parsed).dataFolder, "/built/in/data");
    // The same built-in folder is passed again, so "/d" can only come out if --data wins over it.
    const auto given = parseCommandLine({"wendle", "--data", "/d"}, "/built/in/data");
    EXPECT_EQ(std::get<CommandLine>(given).dataFolder, "/d");
}

TEST(CommandLine, EveryOptionIsRead) {
    // Options with a value and bare flags are mixed on purpose: --headless stands right before
    // --time-limit, so a flag that swallowed the next word would lose the limit and leave 2.5
    // stray.
    const CommandLine line = good({"--data",   "/d",           "--fps",           "0",
                                   "--warp",   "22",           "--demo",          "in.demo",
                                   "--record", "out.demo",     "--headless",      "--time-limit",
                                   "2.5",      "--screen",     "s.png",           "--state",
                                   "s.json",   "--audio",      "a.wav",           "--scale",
                                   "5",        "--fullscreen", "--square-pixels", "--mute"});
    EXPECT_EQ(line.dataFolder, "/d");
    EXPECT_EQ(line.framesPerSecond, 0);
    EXPECT_EQ(line.warpLevel, 21);  // the last level
    EXPECT_EQ(line.demo, "in.demo");
    EXPECT_EQ(line.record, "out.demo");
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.timeLimitSeconds, 2.5);
    EXPECT_EQ(line.screen, "s.png");
    EXPECT_EQ(line.state, "s.json");
    EXPECT_EQ(line.audio, "a.wav");
    EXPECT_EQ(line.scale, 5);
    EXPECT_TRUE(line.fullscreen && line.squarePixels && line.mute);
    // The value may also be joined to the option with an equals sign, and is shifted in the same
    // way: 12 becomes 11.
    EXPECT_EQ(good({"--warp=12"}).warpLevel, 11);
}

// People type levels as the screen numbers them, 1 to 22; the game gets its own, 0 to 21.
TEST(CommandLine, LevelsAreTypedAsTheScreenNumbersThem) {
    struct Case {
        const char* typed;
        int level;
    };
    // Each number goes through all three options, so they have to share one shift: "12" gives 11
    // for --warp, --edit and --share alike.
    for (const Case c : {Case{"1", 0}, Case{"2", 1}, Case{"12", 11}, Case{"22", 21}}) {
        EXPECT_EQ(good({"--warp", c.typed}).warpLevel, c.level) << "--warp " << c.typed;
        EXPECT_EQ(good({"--edit", c.typed}).editLevel, c.level) << "--edit " << c.typed;
        EXPECT_EQ(good({"--share", c.typed}).shareLevel, c.level) << "--share " << c.typed;
    }
    for (const char* option : {"--warp", "--edit", "--share"}) {
        // Below the range, above it, negative and not a number all get the same message. "-1" has
        // to be taken as the option's value, not as an unknown option, for that message to appear.
        for (const char* typed : {"0", "23", "-1", "x"}) {
            auto parsed = parse({option, typed});
            auto* exit = std::get_if<CommandLineExit>(&parsed);
            // Stops the test here, as the next line reads through the pointer.
            ASSERT_NE(exit, nullptr) << option << " " << typed << " accepted";
            EXPECT_EQ(exit->error, std::string("wendle: ") + option + ": levels are numbered 1 to 22 (see --help)");
        }
    }
}

// The largest and the padded numbers the strict reading still takes.
TEST(CommandLine, NumbersOfDecimalDigitsAreTakenToTheEndsOfTheirRange) {
    EXPECT_EQ(good({"--warp", "05"}).warpLevel, 4);
    EXPECT_EQ(good({"--fps", "100000"}).framesPerSecond, 100000);
    EXPECT_EQ(good({"--scale", "16"}).scale, 16);
    // The upper end is inclusive: 1000000000 is taken, while 1000000001 is among the refused cases
    // below. The same holds for scale, with 16 taken and 17 refused.
    EXPECT_EQ(good({"--time-limit", "1000000000"}).timeLimitSeconds, 1e9);
    EXPECT_EQ(good({"--time-limit", "0.25"}).timeLimitSeconds, 0.25);
    EXPECT_EQ(good({"--time-limit", "0.001"}).timeLimitSeconds, 0.001);
}

// Slow play's share of the frame rate is read strictly: decimal digits, 25 to 100.
TEST(CommandLine, SpeedIsAWholePerCentFromTwentyFiveToAHundred) {
    EXPECT_EQ(good({}).speedPercent, 100);
    EXPECT_FALSE(good({}).assisted());
    // Both ends of the range are included. "075" must read as decimal 75; read as octal it would
    // be 61.
    for (const auto& [typed, percent] :
         {std::pair{"25", 25}, std::pair{"50", 50}, std::pair{"99", 99}, std::pair{"100", 100}, std::pair{"075", 75}}) {
        const CommandLine line = good({"--speed", typed});
        EXPECT_EQ(line.speedPercent, percent) << typed;
        // Assistance follows from the speed alone: 99 counts as assisted, 100 does not.
        EXPECT_EQ(line.assisted(), percent < 100) << typed;
    }
    // 24 and 101 lie just outside the range. "50.0", "5e1" and "0x32" all amount to 50 but are not
    // plain digits. The last number is too large for 64 bits and must be refused, not wrapped
    // round into the range.
    for (const char* typed :
         {"24", "101", "0", "-50", "+50", " 50", "50 ", "50.0", "5e1", "0x32", "", "fifty", "1000000000000000000050"}) {
        auto parsed = parse({"--speed", typed});
        auto* exit = std::get_if<CommandLineExit>(&parsed);
        ASSERT_NE(exit, nullptr) << "--speed '" << typed << "' accepted";
        EXPECT_EQ(exit->status, 2);
        EXPECT_NE(exit->error.find("from 25 to 100"), std::string::npos) << exit->error;
    }
}

// The parameter is the argument list without the program name, which parse() adds.
class BadCommandLine : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadCommandLine, IsOneLineAndStatusTwo) {
    auto parsed = parse(GetParam());
    auto* exit = std::get_if<CommandLineExit>(&parsed);
    ASSERT_NE(exit, nullptr) << "accepted";
    EXPECT_EQ(exit->status, 2);
    EXPECT_TRUE(exit->output.empty());
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(exit->error.rfind("wendle: ", 0), 0u) << exit->error;
    EXPECT_EQ(exit->error.find('\n'), std::string::npos) << exit->error;
}

// Besides bad values, the table holds options lacking their value and combinations that are
// refused: --share, --play-shared, --play-run and --edit exclude one another, so each of their six
// pairs appears. A time limit needs digits on both sides of its point, so ".5" and "5." are
// refused although "0.25" is taken.
INSTANTIATE_TEST_SUITE_P(
    Refused, BadCommandLine,
    ::testing::Values(
        std::vector<std::string>{"--warp", "0"}, std::vector<std::string>{"--warp", "23"},
        std::vector<std::string>{"--warp", "-1"}, std::vector<std::string>{"--edit", "0"},
        std::vector<std::string>{"--edit", "23"}, std::vector<std::string>{"--warp", "x"},
        std::vector<std::string>{"--warp"}, std::vector<std::string>{"--fps", "-5"},
        std::vector<std::string>{"--fps", "1.5"}, std::vector<std::string>{"--time-limit", "0"},
        std::vector<std::string>{"--time-limit", "-3"}, std::vector<std::string>{"--time-limit", "nan"},
        std::vector<std::string>{"--scale", "0"}, std::vector<std::string>{"--scale", "17"},
        std::vector<std::string>{"--demo"}, std::vector<std::string>{"--bogus"}, std::vector<std::string>{"stray"},
        std::vector<std::string>{"--scale", "2x"}, std::vector<std::string>{"--watch-proof"},
        std::vector<std::string>{"--import", "W1.A"}, std::vector<std::string>{"--share", "1", "--play-shared", "W1.A"},
        std::vector<std::string>{"--share", "1", "--edit", "1"},
        std::vector<std::string>{"--play-shared", "W1.A", "--edit", "1"},
        std::vector<std::string>{"--play-run", "R1.A", "--play-shared", "W1.A"},
        std::vector<std::string>{"--play-run", "R1.A", "--edit", "1"},
        std::vector<std::string>{"--play-run", "R1.A", "--share", "1"}, std::vector<std::string>{"--play-run"},
        std::vector<std::string>{"--run-links", "yes"}, std::vector<std::string>{"--share-base", "two words"},
        std::vector<std::string>{"--share-base", ""},
        // Numbers are decimal digits alone: no base, sign, space, exponent or infinity.
        std::vector<std::string>{"--warp", "0x5"}, std::vector<std::string>{"--warp", " 5"},
        std::vector<std::string>{"--warp", "5 "}, std::vector<std::string>{"--warp", "+5"},
        std::vector<std::string>{"--edit", "0x5"}, std::vector<std::string>{"--fps", "0x10"},
        std::vector<std::string>{"--fps", " 60"}, std::vector<std::string>{"--fps", "1e3"},
        std::vector<std::string>{"--scale", "+3"}, std::vector<std::string>{"--scale", "0b11"},
        std::vector<std::string>{"--time-limit", "inf"}, std::vector<std::string>{"--time-limit", "1e400"},
        std::vector<std::string>{"--time-limit", "1e3"}, std::vector<std::string>{"--time-limit", "0x10"},
        std::vector<std::string>{"--time-limit", " 3"}, std::vector<std::string>{"--time-limit", ".5"},
        std::vector<std::string>{"--time-limit", "5."}, std::vector<std::string>{"--time-limit", "1000000001"},
        std::vector<std::string>{"--time-limit", "9999999999999999999999999999999"}),
    [](const auto& info) {
        // "--warp 23" reads as warp_23: an option's dashes say nothing here.
        std::string words;
        for (const std::string& word : info.param) {
            words += (words.empty() ? "" : " ") + (word.rfind("--", 0) == 0 ? word.substr(2) : word);
        }
        // GoogleTest wants unique names made of letters, digits and underscores. Cases such as
        // "+5" and " 5" differ only in other characters, so the index is passed along with the
        // words.
        return testing::caseName(words, info.index);
    });

TEST(CommandLine, HelpListsEveryOption) {
    auto parsed = parse({"--help"});
    auto* exit = std::get_if<CommandLineExit>(&parsed);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->status, 0);
    // Written out by hand: a new option is checked here only once it is added to this list.
    for (const char* option :
         {"--data",          "--fps",    "--warp",    "--demo",        "--record",      "--headless",
          "--time-limit",    "--screen", "--state",   "--audio",       "--scale",       "--fullscreen",
          "--square-pixels", "--mute",   "--share",   "--play-shared", "--watch-proof", "--share-base",
          "--import",        "--help",   "--version", "--play-run",    "--run-links"}) {
        EXPECT_NE(exit->output.find(option), std::string::npos) << option;
    }
}

TEST(CommandLine, VersionNamesTheProgram) {
    auto parsed = parse({"--version"});
    auto* exit = std::get_if<CommandLineExit>(&parsed);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->status, 0);
    EXPECT_EQ(exit->output.rfind("wendle ", 0), 0u) << exit->output;
    // Unlike an error, which carries no newline, the version text includes exactly one.
    EXPECT_EQ(std::count(exit->output.begin(), exit->output.end(), '\n'), 1);
    EXPECT_TRUE(exit->error.empty());
}

}  // namespace
}  // namespace wendle
