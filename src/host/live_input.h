// The keys of a live host (the window, the page): a demo's while it lasts, then the
// keyboard's, and the game's waits for a key answered from whichever gives them. The
// golden runs rest on this: one copy, whatever the host.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "demo/demo_player.h"
#include "host/keyboard_core.h"
#include "host/live_pause.h"

namespace wendle {

class DemoRecorder;

// What a host does to let time pass during a wait: handle the events that have come,
// waiting up to `wait` for the first.
class EventPump {
public:
    using Clock = std::chrono::steady_clock;
    virtual ~EventPump() = default;
    virtual void pump(Clock::duration wait) = 0;
    // The host's clock, which the waits' deadlines are on: the steady clock, or one that
    // leaves out time the host stood still (a hidden page).
    virtual Clock::time_point now() const { return Clock::now(); }
    // Hands over events the host holds that came before the wait began, so that, like
    // keys already queued, they do not end it.
    virtual void takePending() {}
};

class LiveInput {
public:
    using Clock = std::chrono::steady_clock;

    // recorder is optional; it and pump must outlive the input. Waits pump in slices of
    // at most waitSlice, so the host stays live.
    LiveInput(std::optional<DemoPlayer> demo, DemoRecorder* recorder, EventPump& pump, Clock::duration waitSlice);

    KeyboardCore& keyboard() { return keyboard_; }
    const KeyboardCore& keyboard() const { return keyboard_; }
    bool demoPlaying() const { return demo_ && !demo_->exhausted(); }

    // After the host handled an event: while a demo plays, it alone gives the keys.
    void afterEvent();
    // The typematic's repeats, then as afterEvent.
    void tick(Clock::time_point now);

    // The pause (host/live_pause.h), from the host's events; while a demo plays the game
    // is never paused. Keys pressed while it stands still never reach it.
    void togglePause(Clock::time_point now);
    bool padStart(Clock::time_point now);  // true when the pad's Start paused or resumed
    void focusChanged(bool focused, Clock::time_point now);
    void holdForPage(bool held, Clock::time_point now);
    void setPauseOnFocusLoss(bool on) { pause_.setPauseOnFocusLoss(on); }
    // Whether anything may pause the game now: the level editor, which must answer a
    // close or a signal at once, never is.
    void allowPause(bool allowed, Clock::time_point now);
    void frameEnded(Clock::time_point now) { pause_.frameEnded(now); }
    bool paused() const { return pause_.paused(); }
    // The time stood still, on the steady clock: the host's clock leaves it out.
    Clock::duration stood(Clock::time_point now) const { return pause_.stood(now); }

    std::optional<std::string> takeKeystroke();
    void clearKeystrokes();
    // The platform's waits: until a key press (or the time, seconds >= 0), or the time.
    void waitForKeyPress(double seconds);
    void idle(double seconds);

private:
    bool pausable() const { return pauseAllowed_ && !demoPlaying(); }
    void afterPauseChange(Clock::time_point now);
    // Pumps for as long as the game is paused; a key press seen before it still ends a
    // wait, the presses of the pause do not.
    void standStill();
    void waitOnKeyboard(double seconds);
    // Pumps in slices until `end` (none: no end) or, with untilPress, until the key-press
    // signal; true when the signal ended it.
    bool pumpUntil(std::optional<Clock::time_point> end, bool untilPress);
    Clock::time_point deadlineAfter(double seconds) const;

    KeyboardCore keyboard_;
    std::optional<DemoPlayer> demo_;
    DemoRecorder* recorder_;
    EventPump& pump_;
    Clock::duration waitSlice_;
    LivePause pause_;
    bool pauseAllowed_ = true;
};

}  // namespace wendle
