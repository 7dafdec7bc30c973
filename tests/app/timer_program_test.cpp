// The run timer through the whole program: the whole game's splits against the level
// demos, the par table against them too, the state and screen without the timer as they
// were, and bests kept only where a headless run is told to keep them.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <limits>
#include <numeric>

#include "app/level_bests.h"
#include "app/par_frames.h"
#include "app/shared_levels.h"
#include "levels/level_catalogue.h"
#include "levels/level_numbers.h"
#include "support/file_bytes.h"
#include "support/run_wendle.h"
#include "support/scoped_environment.h"
#include "support/shipped_demo.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

using testing::runWendle;
using testing::shippedDemo;

// The frame the route solver's fastest route completes the level in, replayed through the
// game (tests/fixtures/par, written by tools/par_table.py where it beats the level's demo).
int fastestFrame(int level) {
    const std::filesystem::path demo = testing::fixturePath("par/" + levelDemoName(level));
    if (!std::filesystem::exists(demo)) return std::numeric_limits<int>::max();
    const testing::WendleRun run = runWendle(testing::fileBytes(demo), {"--warp", std::to_string(level + 1)});
    EXPECT_EQ(run.state.at("events").at(0).at("outcome"), "Completed") << demo;
    return run.state.at("events").at(0).at("frame").get<int>();
}

TEST(TimerProgram, WholeGameSplitsAreTheLevelDemosCompletionFramesAndTheParsTheFastest) {
    const testing::WendleRun whole = runWendle(shippedDemo("whole_game.demo"), {"--timer"});
    ASSERT_EQ(whole.status, 0) << whole.errors;
    const nlohmann::json& timer = whole.state.at("timer");
    const std::vector<int> splits = timer.at("levels").get<std::vector<int>>();
    ASSERT_EQ(splits.size(), static_cast<std::size_t>(LevelCount));
    for (int level = 0; level < LevelCount; ++level) {
        const testing::WendleRun alone =
            runWendle(shippedDemo(levelDemoName(level)), {"--warp", std::to_string(level + 1)});
        ASSERT_EQ(alone.status, 0) << alone.errors;
        const nlohmann::json& completed = alone.state.at("events").at(0);
        ASSERT_EQ(completed.at("outcome"), "Completed") << level;
        EXPECT_EQ(splits[static_cast<std::size_t>(level)], completed.at("frame").get<int>()) << "level " << level;
        EXPECT_EQ(parFrames(level), std::min(completed.at("frame").get<int>(), fastestFrame(level)))
            << "level " << level;
    }
    EXPECT_EQ(timer.at("run"), std::accumulate(splits.begin(), splits.end(), 0));
    EXPECT_EQ(timer.at("par"), parFrames(LevelCount - 1));
    EXPECT_EQ(timer.at("best"), splits.back());
}

TEST(TimerProgram, OffByDefaultAndNeverInTheScreen) {
    const std::string demo = shippedDemo("level01.demo");
    const testing::WendleRun plain = runWendle(demo);
    const testing::WendleRun timed = runWendle(demo, {"--timer"});
    ASSERT_EQ(plain.status, 0) << plain.errors;
    ASSERT_EQ(timed.status, 0) << timed.errors;
    EXPECT_FALSE(plain.state.contains("timer"));
    // The demo runs on into the next level's first frames: the run counts them too.
    const int onward = timed.state.at("frame").get<int>();
    EXPECT_GT(onward, 0);
    EXPECT_EQ(timed.state.at("timer").dump(),
              R"({"best":472,"levels":[472],"par":444,"run":)" + std::to_string(472 + onward) + "}");
    EXPECT_EQ(timed.screen, plain.screen);
    nlohmann::json rest = timed.state;
    rest.erase("timer");
    rest.erase("wallSeconds");
    nlohmann::json plainRest = plain.state;
    plainRest.erase("wallSeconds");
    EXPECT_EQ(rest, plainRest);
}

TEST(TimerProgram, HeadlessRunsKeepBestsOnlyWhereTold) {
    const testing::TempDataFolder home;
    const testing::ScopedEnvironment state("XDG_STATE_HOME", home.path().c_str());
    const std::string demo = shippedDemo("level01.demo");
    ASSERT_EQ(runWendle(demo, {"--timer"}).status, 0);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "wendle"));

    const std::filesystem::path file = home.path() / "kept" / "bests";
    const testing::WendleRun kept = runWendle(demo, {"--timer", "--bests", file.string()});
    ASSERT_EQ(kept.status, 0) << kept.errors;
    EXPECT_EQ(LevelBests::parse(testing::fileBytes(file)).best(0, 1), 472);

    // A slower time leaves the file as it was, and the state keeps the better one.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file.parent_path());
    { std::ofstream(file) << "1 1 400\n"; }
    const testing::WendleRun slower = runWendle(demo, {"--timer", "--bests", file.string()});
    EXPECT_EQ(slower.state.at("timer").at("best"), 400);
    EXPECT_EQ(testing::fileBytes(file), "1 1 400\n");
}

// An ultra-hard game that completes level 1 and dies on level 2 goes back to the title; the
// new game's timer is the one a first game of the same keys shows.
TEST(TimerProgram, ANewGameAfterAGameOverStartsTheRunsTimeAgain) {
    const std::string normal = shippedDemo("level01.demo");
    std::string ultraHard = normal;
    ultraHard.replace(ultraHard.find("1 1 n "), 6, "1 1 y ");
    const testing::WendleRun again =
        runWendle(ultraHard + "\na    # into level 2's first danger\n" + normal, {"--timer"});
    const testing::WendleRun first = runWendle(normal, {"--timer"});
    ASSERT_EQ(again.status, 0) << again.errors;
    const nlohmann::json& events = again.state.at("events");
    ASSERT_EQ(events.size(), 3U) << events;
    EXPECT_EQ(events.at(1).at("outcome"), "Died");
    EXPECT_EQ(again.state.at("timer"), first.state.at("timer"));
}

// A shared level's cells need not be the level's: its time is held to its proof, never kept.
TEST(TimerProgram, ASharedLevelTakesItsProofAsParAndKeepsNoBest) {
    const testing::TempDataFolder home;
    const std::filesystem::path file = home.path() / "bests";
    const std::string code = shareLevelOfData(WENDLE_SOURCE_DATA, 6).code;
    const testing::WendleRun run =
        runWendle(shippedDemo("level06.demo"), {"--timer", "--bests", file.string(), "--play-shared", code});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.state.at("timer").at("levels"), nlohmann::json::array({382}));
    EXPECT_EQ(run.state.at("timer").at("par"), run.state.at("shared").at("frame"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace wendle
