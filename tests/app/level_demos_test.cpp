// Replays the shipped demos: each level's demo completes it on the first attempt, the whole-game demo plays to the
// ending. A level's demo is named as people count the levels: levelNN.demo, run with --warp NN, plays the
// screen's "Level NN", which the state file counts as level NN - 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "demo/demo_script.h"
#include "levels/level_catalogue.h"
#include "support/run_wendle.h"
#include "support/shipped_demo.h"

namespace wendle {
namespace {

using testing::runWendle;
using testing::shippedDemo;
using testing::shippedDemoPath;
using testing::WendleRun;

constexpr int StartKeys = 3;     // "1" play, "1" first character, "n" normal mode
constexpr int KeyGapFrames = 7;  // a held key repeats about every 7 frames at 200 frames a second
constexpr int RacerWinsInFrame = 851;
constexpr int RaceMarginFrames = 100;
constexpr int RaceLevels[] = {11, 12, 15};  // the game's numbers, as in the state file

// "level01.demo" for Level 1, as the screen numbers it.
std::string shownLevelDemoName(int shown) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.demo", shown);
    return name;
}

// The demo as the game reads it, one entry per poll: true for a key, false for a poll
// that finds none (a <shift> met at a poll is such an empty poll).
std::vector<bool> pollsOf(const std::string& name) {
    std::vector<bool> polls;
    for (const DemoStep& step : loadDemo(shippedDemoPath(name))) {
        polls.insert(polls.end(), static_cast<std::size_t>(step.count), step.kind == DemoStep::Kind::Key);
    }
    return polls;
}

// The smallest distance between two keys among polls [begin, end). During play the game
// polls once per frame, so this is the distance in frames.
int smallestKeyGap(const std::vector<bool>& polls, std::size_t begin, std::size_t end) {
    int smallest = 1 << 30;
    int last = -1;
    for (std::size_t i = begin; i < end && i < polls.size(); ++i) {
        if (!polls[i]) continue;
        if (last >= 0) smallest = std::min(smallest, static_cast<int>(i) - last);
        last = static_cast<int>(i);
    }
    return smallest;
}

int smallestKeyGap(const std::string& name) {
    const std::vector<bool> polls = pollsOf(name);
    return smallestKeyGap(polls, StartKeys, polls.size());
}

bool isRace(int level) {
    for (int race : RaceLevels) {
        if (race == level) return true;
    }
    return false;
}

// The parameter is the level's number as the screen shows it, 1 to 22.
class LevelDemo : public ::testing::TestWithParam<int> {};

TEST_P(LevelDemo, CompletesItsLevelOnTheFirstAttempt) {
    const int shown = GetParam(), level = shown - 1;
    const std::string demo = shippedDemo(shownLevelDemoName(shown));
    ASSERT_FALSE(demo.empty()) << shownLevelDemoName(shown);
    const WendleRun run = runWendle(demo, {"--data", WENDLE_SOURCE_DATA, "--warp", std::to_string(shown)});
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto& events = run.state["events"];
    ASSERT_FALSE(events.empty()) << "no outcome";
    EXPECT_EQ(events[0]["level"], level);
    EXPECT_EQ(events[0]["attempt"], 1);
    EXPECT_EQ(events[0]["outcome"], "Completed") << "in frame " << events[0]["frame"];
    if (isRace(level)) {
        EXPECT_LE(events[0]["frame"].get<int>(), RacerWinsInFrame - RaceMarginFrames);
    }
}

TEST_P(LevelDemo, KeepsItsKeysAHumanPaceApart) {
    EXPECT_GE(smallestKeyGap(shownLevelDemoName(GetParam())), KeyGapFrames);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelDemo, ::testing::Range(1, LevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "level" + std::to_string(info.param);
                         });

TEST(WholeGameDemo, PlaysEveryLevelOnceAndEndsWithTheCompletionEnding) {
    const std::string demo = shippedDemo("whole_game.demo");
    ASSERT_FALSE(demo.empty());
    const WendleRun run = runWendle(demo, {"--data", WENDLE_SOURCE_DATA});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.state["ended"], "endProgram");
    EXPECT_EQ(run.state["run"]["attempts"], 1);
    EXPECT_EQ(run.state["run"]["level"], LevelCount);
    const auto& events = run.state["events"];
    ASSERT_EQ(events.size(), static_cast<std::size_t>(LevelCount));
    for (int level = 0; level < LevelCount; ++level) {
        EXPECT_EQ(events[level]["level"], level);
        EXPECT_EQ(events[level]["outcome"], "Completed") << "level " << level;
    }
    // A level's frames take one poll each but its completing frame polls nothing; between
    // levels the completion tune plays, so the key spacing is checked level by level.
    const std::vector<bool> polls = pollsOf("whole_game.demo");
    std::size_t begin = StartKeys;
    for (const auto& event : events) {
        const std::size_t end = begin + event["frame"].get<std::size_t>() - 1;
        EXPECT_GE(smallestKeyGap(polls, begin, end), KeyGapFrames) << "level " << event["level"];
        begin = end;
    }
    EXPECT_EQ(begin, polls.size()) << "the demo should end with the last level";
}

}  // namespace
}  // namespace wendle
