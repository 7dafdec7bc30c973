// The host without a window: input from a demo, a virtual clock, sound rendered from it.
#pragma once

#include <cstdint>
#include <vector>

#include "demo/demo_player.h"
#include "host/headless/replay_turns.h"
#include "platform/host.h"
#include "platform/frame_rate.h"

namespace wendle {

class DemoRecorder;
class StopSignalWatch;
class WavWriter;

struct HeadlessOptions {
    int framesPerSecond = DefaultFramesPerSecond;  // 0: frames are unpaced, see frameSeconds()
    double timeLimitSeconds = 3600;
    // The most calls the game may make on the host (polls, waits, frames and pauses)
    // before the run ends as at the time limit; 0: no bound. A menu or a pause can spin
    // through much work in little virtual time, so a replay of a stranger's demo sets it.
    std::uint64_t workLimit = 0;
};

class HeadlessHost : public Host {
public:
    // A busy poll outside the play loop (a menu waiting for a key) costs this much
    // virtual time, so the music and the time limit move on while the game spins.
    static constexpr double PollSeconds = 0.001;
    // Unpaced frames still need a length on a virtual clock (for the music and the
    // time limit); they take that of the default pace.
    static constexpr int UnpacedFramesPerSecond = DefaultFramesPerSecond;

    // recorder, wav and stopSignals are optional and must outlive the host. With
    // stopSignals, a SIGTERM or SIGINT ends the program as endProgram does, at the next
    // poll, wait, frame or service.
    HeadlessHost(HeadlessOptions options, DemoPlayer demo, DemoRecorder* recorder = nullptr, WavWriter* wav = nullptr,
                 const StopSignalWatch* stopSignals = nullptr);

    void attach(const Display& display, Sequencer& sequencer) override;
    void service() override { endIfStopRequested(); }
    std::optional<std::string> takeKeystroke() override;
    void clearKeystrokes() override { demo_.dropPressedKey(); }
    void waitForKeyPress(double seconds) override;
    void idle(double seconds) override {
        countWork();
        advance(seconds);
    }
    void endFrame() override;
    double clockSeconds() const override { return clock_; }

    double frameSeconds() const { return frameSeconds_; }
    // True once the run ended at its work limit.
    bool pastWorkLimit() const { return workLimit_ != 0 && work_ > workLimit_; }

private:
    // Lets virtual time pass: renders the sequencer up to the new time, then ends the
    // program once the clock is past the time limit.
    void advance(double seconds);
    void renderSound();
    void endIfStopRequested() const;
    // One call of the game's: past the work limit the run ends; the program may get a turn.
    void countWork();

    double frameSeconds_;
    double timeLimit_;
    std::uint64_t workLimit_;
    std::uint64_t work_ = 0;
    DemoPlayer demo_;
    DemoRecorder* recorder_;
    WavWriter* wav_;
    const StopSignalWatch* stopSignals_;
    Sequencer* sequencer_ = nullptr;
    double clock_ = 0;
    std::uint64_t samplesRendered_ = 0;
    bool framePaced_ = false;  // a frame ended since the last poll: that poll is part of it
    std::vector<float> buffer_;
    ReplayTurns turns_;
};

}  // namespace wendle
