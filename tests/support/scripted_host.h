// A Host for unit tests: keystrokes from a script, a virtual clock that only the
// game's waits advance, and a sequencer rendered from that clock.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/host.h"

namespace wendle::testing {

class ScriptedHost : public Host {
public:
    static constexpr double FrameSeconds = 1.0 / 200;

    // Keys handed out one per takeKeystroke, in order.
    void type(const std::string& key) { queued_.push_back(key); }
    // Keys that go down during the next waits for a key press, one per wait: the key
    // ends the wait after `afterSeconds` and is queued ("" presses Shift: nothing queued).
    void pressDuringWait(const std::string& key, double afterSeconds = 0.1) { presses_.push_back({key, afterSeconds}); }
    // When the queue is empty, takeKeystroke ends the program as an exhausted demo does.
    void endWhenQueueEmpty(bool on) { endWhenEmpty_ = on; }

    void attach(const Display& display, Sequencer& sequencer) override;
    void service() override { ++services_; }
    std::optional<std::string> takeKeystroke() override;
    void clearKeystrokes() override { queued_.clear(); }
    void waitForKeyPress(double seconds) override;
    void idle(double seconds) override { advance(seconds); }
    void endFrame() override {
        ++frames_;
        advance(FrameSeconds);
    }
    double clockSeconds() const override { return clock_; }

    // Lets virtual time pass, rendering the sequencer for it.
    void advance(double seconds);

    int frames() const { return frames_; }
    int services() const { return services_; }
    const std::vector<float>& sound() const { return sound_; }  // every rendered sample
    void keepSound(bool on) { keepSound_ = on; }

private:
    struct Press {
        std::string key;
        double afterSeconds;
    };
    const Display* display_ = nullptr;
    Sequencer* sequencer_ = nullptr;
    std::deque<std::string> queued_;
    std::deque<Press> presses_;
    bool endWhenEmpty_ = false;
    double clock_ = 0;
    double renderedUntil_ = 0;
    int frames_ = 0;
    int services_ = 0;
    bool keepSound_ = false;
    std::vector<float> sound_;
};

}  // namespace wendle::testing
