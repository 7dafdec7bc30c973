// Soak: every level played headless for a long stretch of random keys, checking what
// must hold however the game is played, and that a long run needs no more memory than a short one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "levels/level_catalogue.h"
#include "support/run_wendle.h"

#if defined(__SANITIZE_ADDRESS__)
#define WENDLE_SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WENDLE_SOAK_UNDER_ASAN 1
#endif
#endif

namespace wendle {
namespace {

using nlohmann::json;
using testing::runWendle;
using testing::WendleRun;

constexpr int CompletedGame = LevelCount;               // the level number of a finished game
constexpr std::uint64_t DefaultFramesPerLevel = 20000;  // WENDLE_SOAK_FRAMES overrides
constexpr std::uint32_t SeedBase = 7001;
constexpr int LongestIdleRun = 40;  // polls without a key between two keys, at most
constexpr int KeyOneIn = 3;         // about one step in three is a key, the rest idle runs
constexpr std::array<std::string_view, 5> PlayKeys{"p", "o", "q", "a", "<space>"};
// Far beyond any soak, so only the demo's end stops a run.
constexpr std::string_view NoTimeLimit = "1000000000";

constexpr std::array<std::string_view, 3> Outcomes{"Completed", "Died", "LostRace"};
constexpr std::array<std::string_view, 12> PositionFields{"figureX",    "figureY", "chaserX", "chaserY",
                                                          "racerX",     "racerY",  "pelletX", "pelletY",
                                                          "laserTimer", "tileX",   "tileY",   "direction"};

// The memory check: a run of the same demo steps with idle runs this many times longer
// must not need more than the allowance. The steps stay the same because the demo is
// held in memory, a few dozen bytes a step.
constexpr int LongRunFactor = 10;
constexpr long MemoryAllowanceKb = 2048;
constexpr int MemoryLevels[] = {0, 13};  // an open level and one that kills again and again

std::uint64_t framesPerLevel() {
    const char* text = std::getenv("WENDLE_SOAK_FRAMES");
    if (text == nullptr || *text == '\0') return DefaultFramesPerLevel;
    return std::strtoull(text, nullptr, 10);
}

// "1 1 n" (play, the first character, normal mode) and then random keys and idle runs
// until the demo holds about `frames` polls, one a frame in play. `idleScale` stretches
// every idle run: the same steps, so the same demo in memory, over more frames.
std::string randomDemo(std::uint32_t seed, std::uint64_t frames, int idleScale = 1) {
    std::mt19937 random(seed);
    std::string demo = "1 1 n\n";
    std::uint64_t polls = 0;
    while (polls < frames) {
        if (random() % KeyOneIn == 0) {
            demo += PlayKeys[random() % PlayKeys.size()];
            polls += 1;
        } else {
            const int idle = 1 + static_cast<int>(random() % LongestIdleRun);
            demo += "." + std::to_string(idle * idleScale);
            polls += static_cast<std::uint64_t>(idle);
        }
        demo += ' ';
    }
    return demo + "\n";
}

// `level` as the game numbers it; --warp counts as the screen does.
std::vector<std::string> argsFor(int level) {
    return {"--warp", std::to_string(level + 1), "--time-limit", std::string(NoTimeLimit)};
}

bool isOutcome(const json& value) {
    if (!value.is_string()) return false;
    for (std::string_view outcome : Outcomes) {
        if (value.get<std::string>() == outcome) return true;
    }
    return false;
}

bool isWholeNumber(const json& value) { return value.is_number_integer(); }

// Attempt by attempt: a completed level is the next level on the same attempt, any
// other outcome the same level on the next attempt.
void checkEvents(const json& events, int startLevel) {
    ASSERT_TRUE(events.is_array());
    int level = startLevel;
    int attempt = 1;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const json& event = events[i];
        SCOPED_TRACE("event " + std::to_string(i) + ": " + event.dump());
        ASSERT_TRUE(isWholeNumber(event["level"]) && isWholeNumber(event["attempt"]) && isWholeNumber(event["frame"]));
        ASSERT_TRUE(isOutcome(event["outcome"]));
        ASSERT_EQ(event["level"].get<int>(), level);
        ASSERT_EQ(event["attempt"].get<int>(), attempt);
        ASSERT_GE(event["level"].get<int>(), 0);
        ASSERT_LT(event["level"].get<int>(), LevelCount);
        ASSERT_GE(event["frame"].get<int>(), 1);
        if (event["outcome"] == "Completed") {
            ++level;
        } else {
            ++attempt;
        }
    }
}

void checkRun(const json& run, const json& events, int startLevel) {
    ASSERT_TRUE(run.is_object());
    for (std::string_view field : PositionFields) {
        SCOPED_TRACE(std::string(field));
        ASSERT_TRUE(run[std::string(field)].is_number());
        EXPECT_TRUE(std::isfinite(run[std::string(field)].get<double>()));
    }
    int completed = 0;
    for (const json& event : events) completed += event["outcome"] == "Completed" ? 1 : 0;
    const int lost = static_cast<int>(events.size()) - completed;
    EXPECT_EQ(run["level"].get<double>(), std::min(startLevel + completed, CompletedGame));
    EXPECT_EQ(run["attempts"].get<double>(), 1 + lost);
}

struct SoakFigures {
    std::uint64_t frames = 0;
    std::size_t attempts = 0;
};

SoakFigures checkSoakRun(const WendleRun& result, int level) {
    EXPECT_EQ(result.status, 0) << result.errors;
    const json& state = result.state;
    EXPECT_TRUE(state.is_object()) << "no state file; " << result.errors;
    if (!state.is_object()) return {};
    // The demo's end, or the ending screen's endProgram once the last level is done.
    EXPECT_TRUE(state["ended"] == "demo" || state["ended"] == "endProgram") << state["ended"];
    const json& events = state["events"];
    checkEvents(events, level);
    checkRun(state["run"], events, level);
    SoakFigures figures;
    for (const json& event : events) figures.frames += event.value("frame", 0);
    figures.frames += state.value("frame", 0);
    figures.attempts = events.size();
    return figures;
}

std::string levelCaseName(const ::testing::TestParamInfo<int>& info) { return "level" + std::to_string(info.param); }

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, RandomKeysKeepTheRunWhole) {
    const int level = GetParam();
    const WendleRun result = runWendle(randomDemo(SeedBase + level, framesPerLevel()), argsFor(level));
    const SoakFigures figures = checkSoakRun(result, level);
    RecordProperty("frames", std::to_string(figures.frames));
    RecordProperty("attempts", std::to_string(figures.attempts));
    std::printf("level %d: %llu frames, %zu outcomes\n", level, static_cast<unsigned long long>(figures.frames),
                figures.attempts);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Soak, ::testing::Range(0, LevelCount), levelCaseName);

// The peak resident size in kilobytes of the program run on a demo, or -1 when it failed.
long peakKilobytesOf(const std::string& demo, int level) {
    const WendleRun run = runWendle(demo, argsFor(level));
    return run.status == 0 ? run.peakKilobytes : -1;
}

class SoakMemory : public ::testing::TestWithParam<int> {};

TEST_P(SoakMemory, LongRunNeedsNoMoreThanShortRun) {
#ifdef WENDLE_SOAK_UNDER_ASAN
    GTEST_SKIP() << "the sanitizer's quarantine grows with every allocation; LeakSanitizer covers leaks there";
#endif
    const int level = GetParam();
    const std::uint64_t shortFrames = framesPerLevel();
    const long shortPeak = peakKilobytesOf(randomDemo(SeedBase + level, shortFrames), level);
    const long longPeak = peakKilobytesOf(randomDemo(SeedBase + level, shortFrames, LongRunFactor), level);
    ASSERT_GT(shortPeak, 0) << "the short run failed";
    ASSERT_GT(longPeak, 0) << "the long run failed";
    RecordProperty("shortPeakKb", std::to_string(shortPeak));
    RecordProperty("longPeakKb", std::to_string(longPeak));
    std::printf("level %d: peak %ld KB over about %llu frames, %ld KB with idle runs %d times longer\n", level,
                shortPeak, static_cast<unsigned long long>(shortFrames), longPeak, LongRunFactor);
    EXPECT_LE(longPeak, shortPeak + MemoryAllowanceKb);
}

INSTANTIATE_TEST_SUITE_P(OpenAndDeadlyLevels, SoakMemory, ::testing::ValuesIn(MemoryLevels), levelCaseName);

}  // namespace
}  // namespace wendle
