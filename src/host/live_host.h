// What the window and the page hosts have in common: the keys through LiveInput, the
// display and sequencer they were given, and their clock. Each host says how it lets
// time pass (pumpFor) and whether its clock leaves time out (now).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "demo/demo_player.h"
#include "host/live_input.h"
#include "platform/host.h"

namespace wendle {

class DemoRecorder;
class Display;
class Sequencer;

class LiveHost : public Host {
public:
    using Clock = std::chrono::steady_clock;

    void attach(const Display& display, Sequencer& sequencer) override;
    double clockSeconds() const override;
    std::optional<std::string> takeKeystroke() override;
    void clearKeystrokes() override;
    void waitForKeyPress(double seconds) override;
    void idle(double seconds) override;

protected:
    // demo: keys come from it until it runs out, then from the keyboard. recorder is
    // optional and must outlive the host. Waits pass in slices of at most waitSlice; a
    // wait on the music lasts at least shortestMusicWait, as the music moves on no
    // faster than that in this host.
    LiveHost(std::optional<DemoPlayer> demo, DemoRecorder* recorder, Clock::duration waitSlice,
             Clock::duration shortestMusicWait);

    // Lets time pass during a wait: handles the events that have come, waiting up to
    // `wait` for the first.
    virtual void pumpFor(Clock::duration wait) = 0;
    // Hands over events the host holds that came before a wait began.
    virtual void takePendingEvents() {}
    // The host's clock, which the waits' deadlines are on.
    virtual Clock::time_point now() const { return Clock::now(); }

    LiveInput& input() { return input_; }
    const LiveInput& input() const { return input_; }
    const Display* display() const { return display_; }
    Sequencer* sequencer() const { return sequencer_; }
    // True when the display was drawn on since the last time this was asked.
    bool drawnSinceLastLook();

private:
    // The waits' pump: a member, so the host's own interface stays the platform's alone.
    struct Pump : EventPump {
        explicit Pump(LiveHost& host) : host(host) {}
        void pump(Clock::duration wait) override { host.pumpFor(wait); }
        void takePending() override { host.takePendingEvents(); }
        Clock::time_point now() const override { return host.now(); }
        LiveHost& host;
    };

    Pump pump_{*this};
    LiveInput input_;
    Clock::duration shortestMusicWait_;
    const Display* display_ = nullptr;
    Sequencer* sequencer_ = nullptr;
    Clock::time_point started_;
    std::uint64_t lookedAtRevision_ = 0;
};

}  // namespace wendle
