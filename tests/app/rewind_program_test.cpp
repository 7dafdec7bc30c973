// Rewind practice through the whole program: a run that pressed Backspace ends on the
// picture and state of a plain run of the keys the rewinds left standing, and is assisted:
// no best, no run link, the same outcomes and frames otherwise.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "demo/demo_recorder.h"
#include "demo/demo_script.h"
#include "platform/keystrokes.h"
#include "play/attempt_rewind.h"
#include "support/file_bytes.h"
#include "support/run_wendle.h"
#include "support/shipped_demo.h"

namespace wendle {
namespace {

using testing::runWendle;
using testing::WendleRun;
using Polls = std::vector<DemoStep>;

// A demo's first `most` polls (some demos end in a wait of millions), one step a poll, so
// that tests can cut it at a frame.
Polls pollsOf(const std::string& demo, std::size_t most = 100'000) {
    Polls polls;
    for (const DemoStep& step : parseDemo(demo, "demo")) {
        for (std::uint64_t poll = 0; poll < step.count && polls.size() < most; ++poll)
            polls.push_back({step.kind, step.key, 1});
    }
    return polls;
}

// Level 1's demo: its first three polls choose play, the first character and normal mode.
constexpr std::size_t StartPolls = 3;
const Polls Level1 = pollsOf(testing::shippedDemo("level01.demo"));
const Polls Start(Level1.begin(), Level1.begin() + StartPolls);

// The attempt's polls from `from` to `to`: polls[f - 1] is the one at the end of frame f.
Polls route(std::size_t from, std::size_t to) {
    return Polls(Level1.begin() + static_cast<long>(StartPolls + from),
                 Level1.begin() + static_cast<long>(StartPolls + to));
}

// Walking right along the top row until the road turns: the attempt dies in frame 268.
Polls dyingAttempt() {
    Polls polls;
    for (int step = 0; step < 39; ++step) {
        polls.push_back({DemoStep::Kind::Key, "p", 1});
        polls.insert(polls.end(), 6, {DemoStep::Kind::Empty, "", 1});
    }
    polls.resize(267);
    return polls;
}

Polls standing(int frames) { return Polls(static_cast<std::size_t>(frames), {DemoStep::Kind::Empty, "", 1}); }

Polls backspaces(int presses) {
    return Polls(static_cast<std::size_t>(presses), {DemoStep::Kind::Key, keys::Backspace, 1});
}

std::string demoOf(const std::vector<Polls>& parts) {
    Polls all;
    for (const Polls& part : parts) all.insert(all.end(), part.begin(), part.end());
    return demoTextOf(all);
}

// The state without what a rewind changes by its nature: the polls it took, the clock the
// frames before it ran on, the events' mark and the assisted flag.
nlohmann::json comparable(nlohmann::json state) {
    for (const char* key : {"polls", "virtualSeconds", "wallSeconds", "assisted"}) state.erase(key);
    for (auto& event : state["events"]) event.erase("rewound");
    return state;
}

WendleRun rewinding(const std::string& demo, std::vector<std::string> args = {}) {
    args.insert(args.end(), {"--warp", "1", "--rewind"});
    return runWendle(demo, args);
}

TEST(RewindProgram, ARewoundRunEndsAsAPlainRunOfTheKeysLeftStanding) {
    const struct {
        const char* name;
        std::vector<Polls> pressed;
        std::vector<Polls> plain;
        int frame;  // the frame the run ends in
    } cases[] = {
        {"a second back mid-attempt", {Start, route(0, 350), backspaces(1)}, {Start, route(0, 150)}, 151},
        {"near the start, back to the first frame", {Start, route(0, 120), backspaces(1)}, {Start}, 1},
        {"at the first frame itself", {Start, backspaces(3)}, {Start}, 1},
        {"then played on from there",
         {Start, route(0, 350), backspaces(1), route(150, 300)},
         {Start, route(0, 300)},
         301},
        {"several presses, one second each", {Start, route(0, 450), backspaces(2)}, {Start, route(0, 50)}, 51},
        {"more presses than seconds played",
         {Start, route(0, 450), backspaces(4), route(0, 40)},
         {Start, route(0, 40)},
         41},
        {"presses between keys",
         {Start, route(0, 300), backspaces(1), route(100, 330), backspaces(1), route(130, 200)},
         {Start, route(0, 200)},
         201},
        {"a second press replays the keys played since the first",
         {Start, route(0, 300), backspaces(1), standing(250), backspaces(1)},
         {Start, route(0, 100), standing(50)},
         151},
        {"never back across a death",
         {Start, dyingAttempt(), route(0, 100), backspaces(1), route(0, 40)},
         {Start, dyingAttempt(), route(0, 40)},
         41},
    };
    for (const auto& test : cases) {
        const WendleRun pressed = rewinding(demoOf(test.pressed));
        const WendleRun plain = runWendle(demoOf(test.plain), {"--warp", "1"});
        ASSERT_EQ(pressed.status, 0) << test.name << ": " << pressed.errors;
        ASSERT_EQ(plain.status, 0) << test.name << ": " << plain.errors;
        EXPECT_EQ(pressed.state["frame"], test.frame) << test.name;
        EXPECT_EQ(pressed.state["assisted"], true) << test.name;
        EXPECT_FALSE(plain.state.contains("assisted")) << test.name;
        EXPECT_EQ(comparable(pressed.state), comparable(plain.state)) << test.name;
        EXPECT_TRUE(pressed.screen == plain.screen) << test.name << ": the pictures differ";
    }
}

// Rewound to a second before the end and played on with the demo's own keys, the attempt
// completes in the demo's frame: the rewind puts back every trail the probes read.
TEST(RewindProgram, ACompletionAfterARewindKeepsItsFrameButIsMarkedRewound) {
    const WendleRun pressed = rewinding(demoOf({Start, route(0, 460), backspaces(1), route(260, 471)}));
    const WendleRun plain = runWendle(demoOf({Start, route(0, 471)}), {"--warp", "1"});
    ASSERT_EQ(pressed.status, 0) << pressed.errors;
    ASSERT_EQ(pressed.state["events"].size(), 1u);
    EXPECT_EQ(pressed.state["events"][0]["outcome"], "Completed");
    EXPECT_EQ(pressed.state["events"][0]["frame"], 472);
    EXPECT_EQ(pressed.state["events"][0]["rewound"], true);
    EXPECT_EQ(comparable(pressed.state), comparable(plain.state));
    EXPECT_TRUE(pressed.screen == plain.screen);
}

// Each level's demo, rewound a second before its completion and played on with its own
// keys, completes in its own frame on its own picture: every trail the frames drew is put
// back as it was.
TEST(RewindProgram, EveryLevelsDemoRewoundBeforeItsEndCompletesAsItDid) {
    for (int level = 1; level <= 22; ++level) {
        const std::string name =
            level < 10 ? "level0" + std::to_string(level) + ".demo" : "level" + std::to_string(level) + ".demo";
        const WendleRun whole = runWendle(testing::shippedDemo(name), {"--warp", std::to_string(level)});
        ASSERT_FALSE(whole.state["events"].empty()) << name;
        // The polls up to the completing frame, which fires before its own poll.
        const auto polls = static_cast<std::size_t>(whole.state["events"][0]["frame"].get<int>()) - 1 + StartPolls;
        const Polls demo = pollsOf(testing::shippedDemo(name), polls);
        const WendleRun plain = runWendle(demoTextOf(demo), {"--warp", std::to_string(level)});
        // Pressed at the end of the frame before the completing one.
        Polls pressed(demo.begin(), demo.end() - 1);
        pressed.push_back(backspaces(1).front());
        const auto pressedIn = static_cast<int>(demo.size() - StartPolls);
        const auto back = static_cast<long>(StartPolls) + std::max(1, pressedIn - RewindFrames) - 1;
        pressed.insert(pressed.end(), demo.begin() + back, demo.end());
        const WendleRun rewound = runWendle(demoTextOf(pressed), {"--warp", std::to_string(level), "--rewind"});
        EXPECT_EQ(comparable(rewound.state), comparable(plain.state)) << name;
        EXPECT_TRUE(rewound.screen == plain.screen) << name << ": the pictures differ";
    }
}

// Off, Backspace is a key the play loop ignores; on but never pressed, nothing changes.
TEST(RewindProgram, WithoutAPressTheRunIsAsItWas) {
    const std::string withPress = demoOf({Start, route(0, 350), backspaces(1)});
    const WendleRun off = runWendle(withPress, {"--warp", "1"});
    const WendleRun ignored = runWendle(demoOf({Start, route(0, 350), standing(1)}), {"--warp", "1"});
    EXPECT_EQ(off.state["frame"], 352);
    EXPECT_FALSE(off.state.contains("assisted"));
    EXPECT_EQ(comparable(off.state), comparable(ignored.state));

    const std::string demo = testing::shippedDemo("level01.demo");
    const WendleRun unpressed = rewinding(demo, {"--timer"});
    const WendleRun plain = runWendle(demo, {"--warp", "1", "--timer"});
    nlohmann::json unpressedState = unpressed.state;
    nlohmann::json plainState = plain.state;
    unpressedState.erase("wallSeconds");
    plainState.erase("wallSeconds");
    EXPECT_EQ(unpressedState, plainState);
    EXPECT_TRUE(unpressed.screen == plain.screen);
}

class RewindBests : public ::testing::Test {
protected:
    ~RewindBests() override { std::filesystem::remove(bests); }
    const std::filesystem::path bests =
        std::filesystem::temp_directory_path() / ("wendle_rewind_bests_" + std::to_string(::getpid()));
};

// A completion after a rewind is the player's practice, not a run anyone saw whole: it is
// kept out of the bests and the run links, and the timer shows no best of this run.
TEST_F(RewindBests, ARewoundCompletionKeepsNoBestAndMakesNoRunLink) {
    const std::string rewound = demoOf({Start, route(0, 460), backspaces(1), route(260, 471)});
    const std::vector<std::string> args{"--timer", "--run-links", "--bests", bests.string()};
    const WendleRun pressed = rewinding(rewound, args);
    ASSERT_EQ(pressed.status, 0) << pressed.errors;
    ASSERT_EQ(pressed.state["events"][0]["outcome"], "Completed");
    EXPECT_EQ(pressed.state["timer"]["levels"], nlohmann::json::array({472}));
    EXPECT_TRUE(pressed.state["timer"]["best"].is_null());
    EXPECT_TRUE(pressed.state["run_link"].is_null());
    EXPECT_FALSE(std::filesystem::exists(bests));

    // The same keys without the rewind make both.
    const WendleRun whole = rewinding(demoOf({Start, route(0, 471)}), args);
    EXPECT_EQ(whole.state["timer"]["best"], 472);
    EXPECT_TRUE(whole.state["run_link"].is_string());
    const std::string kept = testing::fileBytes(bests);
    EXPECT_EQ(kept.substr(kept.find('\n') + 1), "1 1 472\n");
}

// A rewind in a dying attempt makes the run assisted, and with it the next attempt's
// completion keeps no best: the level's time counts its failed attempts too.
TEST_F(RewindBests, ARewindInAFailedAttemptKeepsTheLevelsTimeFromTheBests) {
    const Polls died = dyingAttempt();
    const Polls rewoundDeath(died.begin(), died.begin() + 250);
    const std::string demo =
        demoOf({Start, rewoundDeath, backspaces(1), Polls(died.begin() + 50, died.end()), route(0, 471)});
    const WendleRun pressed = rewinding(demo, {"--timer", "--run-links", "--bests", bests.string()});
    ASSERT_EQ(pressed.status, 0) << pressed.errors;
    const auto& events = pressed.state["events"];
    ASSERT_EQ(events.size(), 2u) << events.dump();
    EXPECT_EQ(events[0]["outcome"], "Died");
    EXPECT_EQ(events[0]["frame"], 268);
    EXPECT_EQ(events[0]["rewound"], true);
    EXPECT_EQ(events[1]["outcome"], "Completed");
    EXPECT_FALSE(events[1].contains("rewound"));
    EXPECT_EQ(pressed.state["assisted"], true);
    EXPECT_TRUE(pressed.state["timer"]["best"].is_null());
    EXPECT_FALSE(std::filesystem::exists(bests));
    // The completing attempt itself did not rewind: its link is the run it was.
    EXPECT_TRUE(pressed.state["run_link"].is_string());
}

}  // namespace
}  // namespace wendle
