// The replay viewer: a frame shows the same picture however it is reached (a seek, steps
// back from later, steps forward from earlier, a restart from the start), and that
// picture is the one a plain headless run of the demo shows at that frame's end.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/live_replay_screen.h"
#include "app/replay_run.h"
#include "app/replay_viewer.h"
#include "game/game.h"
#include "host/headless/headless_host.h"
#include "host/indexed_picture.h"
#include "platform/keystrokes.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "support/scripted_host.h"
#include "support/shipped_demo.h"

namespace wendle {
namespace {

using testing::shippedDemoPath;

constexpr int PaceFramesPerSecond = 200;
constexpr double FrameSeconds = 1.0 / PaceFramesPerSecond;
constexpr double TimeLimitSeconds = 3600;
constexpr int FramesEachDemo = 3;
constexpr int SecondOfFrames = 200;
constexpr unsigned Seed = 25'2027;

const std::string Left = extendedKey(keys::ScanLeft);
const std::string Right = extendedKey(keys::ScanRight);
const std::string Up = extendedKey(keys::ScanUp);
const std::string Down = extendedKey(keys::ScanDown);
const std::string Home = extendedKey(keys::ScanHome);
const std::string End = extendedKey(keys::ScanEnd);

// A shipped demo and the level it starts at (the game's number; the whole game starts at 0).
struct Shipped {
    std::string name;
    int warp = 0;
};

std::vector<Shipped> shippedDemos() {
    std::vector<Shipped> demos{{"whole_game.demo", 0}};
    for (int level = 0; level < 22; ++level) {
        const std::string shown = (level < 9 ? "0" : "") + std::to_string(level + 1);
        demos.push_back({"level" + shown + ".demo", level});
    }
    return demos;
}

ReplaySetup setupOf(const Shipped& demo) {
    return ReplaySetup{WENDLE_SOURCE_DATA, demo.warp, PaceFramesPerSecond, TimeLimitSeconds,
                       readReplaySource(WENDLE_SOURCE_DATA, shippedDemoPath(demo.name))};
}

struct Snapped {};

// The plain headless run of a demo, which keeps the picture at the end of one play frame:
// where the loop ends the frame, or, for the frame an outcome fires in, where the game
// next calls on the host.
class FrameSnapHost : public HeadlessHost {
public:
    FrameSnapHost(const std::vector<DemoStep>& steps, const RunLog& log, int frame)
        : HeadlessHost(HeadlessOptions{PaceFramesPerSecond, TimeLimitSeconds}, DemoPlayer(steps)),
          log_(log),
          frame_(frame) {}
    void attach(const Display& display, Sequencer& sequencer) override {
        display_ = &display;
        HeadlessHost::attach(display, sequencer);
    }
    void service() override {
        afterOutcome();
        HeadlessHost::service();
    }
    std::optional<std::string> takeKeystroke() override {
        afterOutcome();
        return HeadlessHost::takeKeystroke();
    }
    void clearKeystrokes() override {
        afterOutcome();
        HeadlessHost::clearKeystrokes();
    }
    void waitForKeyPress(double seconds) override {
        afterOutcome();
        HeadlessHost::waitForKeyPress(seconds);
    }
    void idle(double seconds) override {
        afterOutcome();
        HeadlessHost::idle(seconds);
    }
    void endFrame() override {
        HeadlessHost::endFrame();
        frameDone();
    }
    std::optional<IndexedPicture> picture;

private:
    void afterOutcome() {
        if (log_.events.size() == outcomes_) return;
        outcomes_ = log_.events.size();
        frameDone();
    }
    void frameDone() {
        if (++frames_ != frame_) return;
        picture = pictureOf(*display_);
        throw Snapped{};
    }

    const RunLog& log_;
    int frame_;
    int frames_ = 0;
    std::size_t outcomes_ = 0;
    const Display* display_ = nullptr;
};

std::optional<IndexedPicture> straightPicture(const ReplaySetup& setup, int frame) {
    GameSession session;
    FrameSnapHost host(setup.source.steps, session.log, frame);
    Platform platform(host, DataFolder(setup.dataFolder));
    try {
        runProgram(platform, session, GameOptions{setup.warpLevel});
    } catch (const Snapped&) {
    } catch (const ProgramEnd&) {}
    return host.picture;
}

// A viewer's screen on a virtual clock: one key (or press) of the script for each
// picture shown ("" for none at that picture), then Escape.
class ScriptedScreen : public ReplayScreen {
public:
    explicit ScriptedScreen(std::vector<std::string> keys) : keys_(keys.begin(), keys.end()) {}
    void pressBar(int frame) { presses_.push_back(frame); }

    void show(const Display& display, const ReplayBar& bar) override {
        picture = pictureOf(display);
        shownBar = bar;
        inputDue_ = true;
    }
    void wait(double seconds) override { clock_ += seconds; }
    std::optional<std::string> takeKey() override {
        if (!inputDue_) return std::nullopt;
        inputDue_ = false;
        if (keys_.empty()) return keys::Escape;
        std::string key = keys_.front();
        keys_.pop_front();
        if (key.empty()) return std::nullopt;
        keyTimes.push_back(clock_);
        return key;
    }
    std::optional<int> takeBarPress(int) override {
        if (!inputDue_ || presses_.empty()) return std::nullopt;
        inputDue_ = false;
        const int frame = presses_.front();
        presses_.pop_front();
        return frame;
    }
    double now() const override { return clock_; }
    void keepAnswering() override { ++answered; }
    std::optional<IndexedPicture> picture;
    std::vector<double> keyTimes;  // the clock as each key of the script was handed out
    int answered = 0;              // looks after the screen while nothing was shown
    ReplayBar shownBar;

private:
    std::deque<std::string> keys_;
    std::deque<int> presses_;
    bool inputDue_ = false;
    double clock_ = 0;
};

struct Viewed {
    ReplayStatus status;
    std::optional<IndexedPicture> picture;  // the last one shown
    ReplayBar bar;
};

Viewed view(const ReplaySetup& setup, int end, std::optional<int> seek, ScriptedScreen& screen) {
    ReplayViewer viewer(end, seek, FrameSeconds, &screen);
    ProgramEnd ended;
    runViewedReplay(setup, viewer, ended);
    return {viewer.status(), screen.picture, screen.shownBar};
}

Viewed viewWithKeys(const ReplaySetup& setup, int end, int seek, std::vector<std::string> keys) {
    ScriptedScreen screen(std::move(keys));
    return view(setup, end, seek, screen);
}

// The headless viewer stands at its seek target and ends there.
std::optional<IndexedPicture> headlessPicture(const ReplaySetup& setup, int end, int frame) {
    ReplayViewer viewer(end, frame, FrameSeconds, nullptr);
    ProgramEnd ended;
    const auto pass = runViewedReplay(setup, viewer, ended);
    EXPECT_EQ(viewer.status().frame, frame);
    return pictureOf(pass->platform().screen());
}

void expectSamePicture(const std::optional<IndexedPicture>& seen, const std::optional<IndexedPicture>& expected,
                       const std::string& how) {
    ASSERT_TRUE(seen.has_value()) << how;
    ASSERT_TRUE(expected.has_value()) << how;
    EXPECT_EQ(seen->width, expected->width) << how;
    EXPECT_TRUE(seen->pixels == expected->pixels) << how;
    ASSERT_EQ(seen->palette.size(), expected->palette.size()) << how;
    for (std::size_t entry = 0; entry < seen->palette.size(); ++entry) {
        const Rgb a = seen->palette[entry], b = expected->palette[entry];
        EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << how << ", palette entry " << entry;
    }
}

TEST(ReplayViewer, EveryPathToAFrameShowsThePictureOfAStraightRun) {
    std::mt19937 random(Seed);
    for (const Shipped& demo : shippedDemos()) {
        const ReplaySetup setup = setupOf(demo);
        const int end = replayFrameCount(setup);
        for (int pick = 0; pick < FramesEachDemo; ++pick) {
            const int frame = std::uniform_int_distribution<int>(1, end)(random);
            const std::string where = demo.name + " frame " + std::to_string(frame) + " of " + std::to_string(end);
            const std::optional<IndexedPicture> expected = straightPicture(setup, frame);
            expectSamePicture(headlessPicture(setup, end, frame), expected, where + ", headless seek");
            expectSamePicture(viewWithKeys(setup, end, frame, {}).picture, expected, where + ", seek");
            const int later = std::min(frame + 3, end);
            const Viewed back = viewWithKeys(setup, end, later, std::vector<std::string>(later - frame, ","));
            EXPECT_EQ(back.status.frame, frame) << where;
            expectSamePicture(back.picture, expected, where + ", steps back");
            const int earlier = std::max(frame - 2, 1);
            const Viewed forward = viewWithKeys(setup, end, earlier, std::vector<std::string>(frame - earlier, "."));
            expectSamePicture(forward.picture, expected, where + ", steps forward");
            // From the end back to the start, then forward again: every pass begins anew.
            const Viewed restarted = viewWithKeys(setup, end, end, std::vector<std::string>{Home, "."});
            ScriptedScreen again({});
            again.pressBar(frame);
            const Viewed pressed = view(setup, end, std::min(end, frame + 1), again);
            EXPECT_EQ(restarted.status.frame, std::min(2, end)) << where;
            EXPECT_EQ(pressed.status.frame, frame) << where;
            expectSamePicture(pressed.picture, expected, where + ", bar press back");
        }
    }
}

struct KeyCase {
    std::string name;
    std::vector<std::string> keys;
    int frame;  // where the viewer stands after them; -1: the last frame
    bool paused;
    double speed;
};

class ReplayViewerKeys : public ::testing::TestWithParam<KeyCase> {};

// Level 3's demo has 1008 frames; each case starts paused at frame 500.
constexpr int StartFrame = 500;

TEST_P(ReplayViewerKeys, MoveTheViewerAsTheirTableSays) {
    const KeyCase& key = GetParam();
    const ReplaySetup setup = setupOf({"level03.demo", 2});
    const int end = replayFrameCount(setup);
    const Viewed viewed = viewWithKeys(setup, end, StartFrame, key.keys);
    EXPECT_EQ(viewed.status.frame, key.frame < 0 ? end : key.frame);
    EXPECT_EQ(viewed.status.paused, key.paused);
    EXPECT_DOUBLE_EQ(viewed.status.speed, key.speed);
    EXPECT_EQ(viewed.bar.frame, viewed.status.frame);
    EXPECT_EQ(viewed.bar.end, end);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplayViewerKeys,
    ::testing::Values(
        KeyCase{"Nothing", {}, StartFrame, true, 1}, KeyCase{"StepForward", {"."}, StartFrame + 1, true, 1},
        KeyCase{"StepBack", {","}, StartFrame - 1, true, 1},
        KeyCase{"StepBackAndForward", {",", ",", "."}, StartFrame - 1, true, 1},
        KeyCase{"SecondBack", {Left}, StartFrame - SecondOfFrames, true, 1},
        KeyCase{"SecondOn", {Right}, StartFrame + SecondOfFrames, true, 1},
        KeyCase{"TenSecondsBackStopsAtTheStart", {Down}, 1, true, 1},
        KeyCase{"TenSecondsOnStopsAtTheEnd", {Up}, -1, true, 1}, KeyCase{"Home", {Home}, 1, true, 1},
        KeyCase{"End", {End}, -1, true, 1}, KeyCase{"StepPastTheEndStays", {End, "."}, -1, true, 1},
        KeyCase{"StepBeforeTheStartStays", {Home, ","}, 1, true, 1},
        KeyCase{"SpaceAtTheEndStaysPaused", {End, " "}, -1, true, 1},
        KeyCase{"PlayOneFrameThenPause", {" ", " "}, StartFrame + 1, true, 1},
        KeyCase{"PlayingJumpPlaysOn", {" ", Right, " "}, StartFrame + 1 + SecondOfFrames, true, 1},
        KeyCase{"PlayingOnToTheEndPauses", {" ", Up, Up}, -1, true, 1}, KeyCase{"Slower", {"-"}, StartFrame, true, 0.5},
        KeyCase{"SlowestIsAQuarter", {"-", "-", "-", "-"}, StartFrame, true, 0.25},
        KeyCase{"Faster", {"+"}, StartFrame, true, 2}, KeyCase{"EqualsIsFasterToo", {"=", "="}, StartFrame, true, 4},
        KeyCase{"FastestIsSixteen", {"+", "+", "+", "+", "+", "+"}, StartFrame, true, 16},
        KeyCase{"OtherKeysDoNothing", {"q", extendedKey(keys::ScanF1)}, StartFrame, true, 1}),
    [](const auto& info) { return info.param.name; });

// The demo steers right along the road in its first frames, a "p" every seventh.
constexpr int RoadFrame = 5;

// Played frames are paced on the screen's clock at the chosen speed: a frame lasts 5 ms at 1x.
TEST(ReplayViewer, PlaysAtTheChosenSpeed) {
    constexpr int Played = 200;
    const ReplaySetup setup = setupOf({"level03.demo", 2});
    const int end = replayFrameCount(setup);
    for (const auto& [keys, speed] : std::vector<std::pair<std::vector<std::string>, double>>{
             {{}, 1}, {{"-", "-"}, 0.25}, {{"+"}, 2}, {{"=", "=", "=", "="}, 16}}) {
        std::vector<std::string> script = keys;
        script.push_back(" ");
        script.insert(script.end(), Played - 1, "");
        script.push_back(" ");
        ScriptedScreen screen(script);
        const Viewed viewed = view(setup, end, StartFrame, screen);
        EXPECT_EQ(viewed.status.frame, StartFrame + Played) << speed;
        EXPECT_TRUE(viewed.status.paused) << speed;
        ASSERT_EQ(screen.keyTimes.size(), keys.size() + 2) << speed;
        const double playing = screen.keyTimes.back() - screen.keyTimes[keys.size()];
        // The keys are handed out as a frame is shown, before its wait: 199 waits lie between.
        EXPECT_NEAR(playing, (Played - 1) * FrameSeconds / speed, FrameSeconds / speed / 2) << speed;
    }
}

TEST(ReplayViewer, ThePressedBarSeeksAndTheBarShowsTheKeysOfTheFrame) {
    const ReplaySetup setup = setupOf({"level03.demo", 2});
    const int end = replayFrameCount(setup);
    ScriptedScreen screen({});
    screen.pressBar(end);
    screen.pressBar(1);
    screen.pressBar(RoadFrame);
    const Viewed viewed = view(setup, end, StartFrame, screen);
    EXPECT_EQ(viewed.status.frame, RoadFrame);
    EXPECT_TRUE(viewed.status.paused);
    EXPECT_EQ(viewed.bar.keys, "p");
    EXPECT_EQ(viewed.bar.speed, "1x");
}

// Seeking far ahead runs the game unseen for a while: the window must not stop answering.
TEST(ReplayViewer, RunningOnToAFarFrameKeepsTheScreenAnswering) {
    constexpr int FarFrame = 9000;
    constexpr int MostFramesUnlooked = 2000;
    const ReplaySetup setup = setupOf({"whole_game.demo", 0});
    ScriptedScreen screen({});
    const Viewed viewed = view(setup, replayFrameCount(setup), FarFrame, screen);
    EXPECT_EQ(viewed.status.frame, FarFrame);
    EXPECT_GE(screen.answered, FarFrame / MostFramesUnlooked);
}

// A live host that the test can look at: the display the viewer's screen hands it.
class WatchedHost : public testing::ScriptedHost {
public:
    void attach(const Display& display, Sequencer& sequencer) override {
        shown = &display;
        ScriptedHost::attach(display, sequencer);
    }
    const Display* shown = nullptr;
};

TEST(LiveReplayScreen, TheLiveHostShowsTheReplaysPictureAndHandsOverItsKeys) {
    const ReplaySetup setup = setupOf({"level03.demo", 2});
    WatchedHost host;
    for (const std::string& key : {".", ".", ",", "."}) host.type(key);
    host.endWhenQueueEmpty(true);  // then the window closes
    LiveReplayScreen screen(host);
    ReplayViewer viewer(replayFrameCount(setup), StartFrame, FrameSeconds, &screen);
    ProgramEnd ended;
    runViewedReplay(setup, viewer, ended);
    EXPECT_EQ(ended.reason, EndReason::Demo);
    EXPECT_EQ(viewer.status().frame, StartFrame + 2);
    ASSERT_EQ(host.shown, &screen.shown());
    EXPECT_GT(host.services(), 0);
    expectSamePicture(pictureOf(*host.shown), straightPicture(setup, StartFrame + 2), "the live host's picture");
}

TEST(ReplayViewer, EscapeEndsTheProgramAsItsEndKeyDoes) {
    const ReplaySetup setup = setupOf({"level03.demo", 2});
    ScriptedScreen screen({});
    ReplayViewer viewer(replayFrameCount(setup), StartFrame, FrameSeconds, &screen);
    ProgramEnd ended{1, EndReason::FatalError, {}};
    runViewedReplay(setup, viewer, ended);
    EXPECT_EQ(ended.reason, EndReason::EndProgram);
    EXPECT_EQ(ended.status, 0);
}

}  // namespace
}  // namespace wendle
