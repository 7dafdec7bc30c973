// A pause in the middle of a level changes nothing the game does: a level's demo typed on
// the live hosts' keyboard (through LiveInput, as the window and the page take keys),
// once straight through and once with a pause in the middle, during which a key is
// pressed, ends in the same outcome, in the same frame, on the same clock and screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "game/game.h"
#include "demo/demo_player.h"
#include "demo/demo_script.h"
#include "host/live_input.h"
#include "platform/display.h"
#include "platform/frame_rate.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "platform/sequencer.h"
#include "support/shipped_demo.h"

namespace wendle {
namespace {

using Clock = LiveInput::Clock;
using std::chrono::milliseconds;

constexpr double FrameSeconds = 1.0 / DefaultFramesPerSecond;
constexpr int TypedKey = 1;
constexpr int StrayKey = 2;

// A live host on a virtual clock: the demo's poll results are typed on the keyboard one
// by one, its waits answered from the demo; the host's clock leaves out the time paused.
class LiveKeyboardHost : public Host, private EventPump {
public:
    LiveKeyboardHost(DemoPlayer keys, std::optional<int> pauseAtFrame)
        : keys_(std::move(keys)), pauseAtFrame_(pauseAtFrame), input_(std::nullopt, nullptr, *this, milliseconds(10)) {}

    void attach(const Display&, Sequencer& sequencer) override { sequencer_ = &sequencer; }
    void service() override {}
    std::optional<std::string> takeKeystroke() override {
        if (pauseDue_) standStillAWhile();
        std::optional<std::string> poll = keys_.nextPoll();
        if (!poll) throw ProgramEnd{0, EndReason::Demo, {}};
        if (!poll->empty()) type(TypedKey, *poll);
        return input_.takeKeystroke();
    }
    void clearKeystrokes() override {
        input_.clearKeystrokes();
        keys_.dropPressedKey();
    }
    void waitForKeyPress(double seconds) override {
        if (!waitOnDemo(keys_, seconds, nullptr, [this](double time) { advance(time); }))
            throw ProgramEnd{0, EndReason::Demo, {}};
    }
    void idle(double seconds) override { advance(seconds); }
    void endFrame() override {
        input_.frameEnded(steady_);
        advance(FrameSeconds);
        frameClock.push_back(clockSeconds());
        pauseDue_ = ++frames_ == pauseAtFrame_;
    }
    double clockSeconds() const override { return std::chrono::duration<double>(now() - Clock::time_point{}).count(); }
    bool paused() const override { return input_.paused(); }

    int pumpsWhilePaused = 0;
    std::vector<double> frameClock;  // the host's clock at the end of each frame
    double pausedSeconds() const { return std::chrono::duration<double>(input_.stood(steady_)).count(); }

private:
    // The player pauses, presses a key (which the game never sees) and goes on; the next
    // poll of the game then stands still until the pause is over.
    void standStillAWhile() {
        pauseDue_ = false;
        input_.togglePause(steady_);
        during_ = {[] {}, [this] { type(StrayKey, "p"); }, [] {}, [this] { input_.togglePause(steady_); }};
        EXPECT_EQ(input_.takeKeystroke(), std::nullopt);
        EXPECT_FALSE(input_.paused());
    }
    void type(int id, const std::string& key) {
        input_.keyboard().press(id, key, steady_);
        input_.keyboard().release(id);
        input_.afterEvent();
    }
    void pump(Clock::duration wait) override {
        steady_ += wait;
        if (input_.paused()) ++pumpsWhilePaused;
        if (next_ < during_.size()) during_[next_++]();
        advance(0);
    }
    Clock::time_point now() const override { return steady_ - input_.stood(steady_); }
    // Virtual time passes (on the steady clock) and the music plays for the host's part of it.
    void advance(double seconds) {
        steady_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        if (sequencer_ == nullptr) return;
        const auto due = static_cast<std::size_t>(std::floor(clockSeconds() * Sequencer::SampleRate));
        if (due <= rendered_) return;
        std::vector<float> samples(due - rendered_);
        sequencer_->render(samples.data(), samples.size());
        rendered_ = due;
    }

    DemoPlayer keys_;
    std::optional<int> pauseAtFrame_;
    LiveInput input_;
    Sequencer* sequencer_ = nullptr;
    Clock::time_point steady_{};
    std::size_t rendered_ = 0;
    int frames_ = 0;
    bool pauseDue_ = false;
    std::vector<std::function<void()>> during_;
    std::size_t next_ = 0;
};

struct Played {
    std::vector<OutcomeEvent> events;
    int frame = 0;
    std::uint64_t polls = 0;
    double clockSeconds = 0;
    std::vector<PaletteIndex> screen;
};

Played play(LiveKeyboardHost& host, int warpLevel) {
    Platform platform(host, DataFolder(WENDLE_SOURCE_DATA));
    GameSession session;
    try {
        runProgram(platform, session, GameOptions{warpLevel});
    } catch (const ProgramEnd&) {}
    return {session.log.events, session.log.frame, platform.polls(), host.clockSeconds(), platform.screen().pixels()};
}

TEST(PausedPlay, APauseInTheMiddleOfALevelChangesNothingItDoes) {
    const auto demo = [] { return DemoPlayer(parseDemo(testing::shippedDemo("level03.demo"), "level03.demo")); };
    LiveKeyboardHost straight(demo(), std::nullopt);
    const Played unpaused = play(straight, 2);
    ASSERT_FALSE(unpaused.events.empty());
    EXPECT_EQ(unpaused.events.back().outcome, LevelOutcome::Completed);
    constexpr int PauseAtFrame = 500;  // the figure is on its way down the water
    ASSERT_GT(unpaused.events.back().frame, PauseAtFrame);

    LiveKeyboardHost pausing(demo(), PauseAtFrame);
    const Played paused = play(pausing, 2);
    EXPECT_EQ(pausing.pumpsWhilePaused, 4);
    EXPECT_GT(pausing.pausedSeconds(), 0);
    ASSERT_EQ(paused.events.size(), unpaused.events.size());
    for (std::size_t i = 0; i < paused.events.size(); ++i) {
        EXPECT_EQ(paused.events[i].outcome, unpaused.events[i].outcome);
        EXPECT_EQ(paused.events[i].frame, unpaused.events[i].frame);
    }
    EXPECT_EQ(paused.frame, unpaused.frame);
    EXPECT_EQ(paused.polls, unpaused.polls);
    EXPECT_EQ(paused.clockSeconds, unpaused.clockSeconds);
    EXPECT_TRUE(pausing.frameClock == straight.frameClock);
    EXPECT_TRUE(paused.screen == unpaused.screen);
}

}  // namespace
}  // namespace wendle
