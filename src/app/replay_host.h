// The host a replay runs on: the headless host (demo keys, virtual clock), with the
// viewer told of each play frame's end and of the game's time between frames. Every
// picture is the headless run's own, so a frame looks the same however it was reached.
// A play frame ends at the play loop's end of frame, or, for the frame an outcome fires
// in (which the loop leaves before its end), at the game's next call on the host.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "platform/host.h"
#include "play/level_outcome.h"

namespace wendle {

class ReplayViewer;

class ReplayHost : public Host {
public:
    // viewer: null counts the frames only. Both must outlive the host.
    ReplayHost(HeadlessHost& inner, ReplayViewer* viewer) : inner_(inner), viewer_(viewer) {}

    void attach(const Display& display, Sequencer& sequencer) override;
    void service() override {
        outcomeFrameEnded();
        inner_.service();
    }
    std::optional<std::string> takeKeystroke() override;
    void clearKeystrokes() override {
        outcomeFrameEnded();
        inner_.clearKeystrokes();
    }
    void waitForKeyPress(double seconds) override;
    void idle(double seconds) override;
    void endFrame() override;
    double clockSeconds() const override { return inner_.clockSeconds(); }

    // The game's log, whose frame count tells play from the screens between attempts:
    // only the keys of play are shown. Must outlive the host.
    void watch(const RunLog& log) { log_ = &log; }

    // The play frames ended so far.
    int frames() const { return frames_; }

private:
    // A frame ended: the viewer's turn.
    void frameEnded();
    // The frame an outcome fired in ends when the game next calls on the host.
    void outcomeFrameEnded();
    // The keys held at the frame that just ended, as the viewer shows them.
    std::string heldKeys();
    // Tells the viewer of the game's time since the last frame, a present's worth at a time.
    void timePassed();

    HeadlessHost& inner_;
    ReplayViewer* viewer_;
    const Display* display_ = nullptr;
    const RunLog* log_ = nullptr;
    int frames_ = 0;
    std::size_t outcomesSeen_ = 0;
    // A key read within this many frames is shown as held: a held key repeats about
    // every 7 frames.
    static constexpr int HeldFrames = 10;
    struct HeldKey {
        std::string name;  // as a demo names it
        int lastFrame = 0;
    };
    std::vector<std::string> frameKeys_;  // read since the last frame ended
    std::vector<HeldKey> held_;
    double toldUntil_ = 0;  // the virtual time the viewer has been told of
};

}  // namespace wendle
