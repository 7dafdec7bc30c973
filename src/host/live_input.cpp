// Demo-then-keyboard polls and waits for the live hosts.
#include "host/live_input.h"

#include <algorithm>

#include "demo/demo_recorder.h"

namespace wendle {

// Polls and waits ask the demo first and the keyboard once it has run out. Waits come down to
// pumpUntil, which lets the host handle events slice by slice, and those events may queue keys,
// signal a press or pause the game. Both polls and waits stand still while paused.
LiveInput::LiveInput(std::optional<DemoPlayer> demo, DemoRecorder* recorder, EventPump& pump, Clock::duration waitSlice)
    : demo_(std::move(demo)), recorder_(recorder), pump_(pump), waitSlice_(waitSlice) {}

void LiveInput::afterEvent() {
    if (demoPlaying() || paused()) keyboard_.clear();
}

void LiveInput::allowPause(bool allowed, Clock::time_point now) {
    pauseAllowed_ = allowed;
    afterPauseChange(now);
}

void LiveInput::togglePause(Clock::time_point now) {
    if (!pausable()) return;
    pause_.toggle(now);
    afterPauseChange(now);
}

bool LiveInput::padStart(Clock::time_point now) {
    if (!pausable() || !pause_.padStart(now)) return false;
    afterPauseChange(now);
    return true;
}

void LiveInput::focusChanged(bool focused, Clock::time_point now) {
    pause_.focusChanged(focused, now);
    afterPauseChange(now);
}

void LiveInput::holdForPage(bool held, Clock::time_point now) {
    pause_.holdForPage(held, now);
    afterPauseChange(now);
}

void LiveInput::afterPauseChange(Clock::time_point now) {
    // Where no pause may hold, one just set is lifted again at once.
    if (!pausable()) pause_.release(now);
    if (!paused()) return;
    // A key held as the pause begins would otherwise go on repeating into the game.
    keyboard_.releaseAll();
    keyboard_.clear();
}

void LiveInput::standStill() {
    if (!paused()) return;
    // Remembered because presses during the pause raise the same signal.
    const bool signalled = keyboard_.pressSignalled();
    // Keys pressed meanwhile were dropped as they came (afterEvent); one pressed after the
    // key that went on is the game's.
    while (paused()) pump_.pump(waitSlice_);
    if (!signalled) keyboard_.clearPressSignal();
}

void LiveInput::tick(Clock::time_point now) {
    keyboard_.tick(now);
    afterEvent();
}

std::optional<std::string> LiveInput::takeKeystroke() {
    standStill();
    return pollDemoThenKeyboard(demo_, recorder_, [this] { return keyboard_.take(); });
}

void LiveInput::clearKeystrokes() {
    keyboard_.clear();
    if (demo_) demo_->dropPressedKey();
}

void LiveInput::waitForKeyPress(double seconds) {
    if (demoPlaying() && waitOnDemo(*demo_, seconds, recorder_, [this](double time) { idle(time); })) return;
    waitOnKeyboard(seconds);  // no demo, or it ran out: the keyboard takes over
}

void LiveInput::waitOnKeyboard(double seconds) {
    std::optional<Clock::time_point> end;
    // Negative seconds leave no deadline, so only a key press ends the wait.
    if (seconds >= 0) end = deadlineAfter(seconds);
    // This must come before the signal is cleared, or an earlier press still held by the host
    // would end the wait.
    pump_.takePending();
    const std::uint64_t givenBefore = keyboard_.keystrokesGiven();
    keyboard_.clearPressSignal();
    const bool pressed = pumpUntil(end, true);
    // A press that gave no keystroke would not show in the recorded polls, so it is recorded on
    // its own.
    if (pressed && recorder_ != nullptr && keyboard_.keystrokesGiven() == givenBefore) recorder_->shiftPress();
}

void LiveInput::idle(double seconds) { pumpUntil(deadlineAfter(seconds), false); }

LiveInput::Clock::time_point LiveInput::deadlineAfter(double seconds) const {
    return pump_.now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(seconds, 0.0)));
}

bool LiveInput::pumpUntil(std::optional<Clock::time_point> end, bool untilPress) {
    for (;;) {
        // Looked at before the deadline, so a press that came during the last slice still counts.
        if (untilPress && keyboard_.pressSignalled()) return true;
        const auto now = pump_.now();
        if (end && now >= *end) return false;
        Clock::duration slice = waitSlice_;
        // The last slice ends on the deadline.
        if (end) slice = std::min<Clock::duration>(slice, *end - now);
        // With slices of 10 ms and 4 ms left, this waits at most 4 ms.
        pump_.pump(slice);
        // A pause begun by the events just handled is sat out here, before the signal and the
        // deadline are looked at again.
        standStill();
    }
}

}  // namespace wendle
