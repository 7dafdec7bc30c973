// The keyboard every live host shares: the type-ahead queue, the key-press signal a
// pause waits for, and the game's own typematic. A host only turns its events into
// presses and releases.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "host/typematic.h"

namespace wendle {

class KeyboardCore {
public:
    using Clock = std::chrono::steady_clock;
    // Like a PC's type-ahead buffer: 15 keystrokes wait at most, more are dropped.
    static constexpr std::size_t Capacity = 15;

    // A key (or a gamepad's button) went down: a press for a pause, its keystroke queued
    // when it has one, and it becomes the held key the typematic repeats. A key whose
    // character comes later (text input) passes none and then calls typed.
    void press(int keyId, std::optional<std::string> keystroke, Clock::time_point now);
    // The character of the key that went down last, once the host knows it.
    void typed(int keyId, const std::string& keystroke);
    void release(int keyId) { typematic_.release(keyId); }
    void releaseAll() { typematic_.releaseAll(); }
    // The typematic's repeats due by now, each a press (and its keystroke, if any).
    void tick(Clock::time_point now);

    std::optional<std::string> take();
    void clear() { queue_.clear(); }
    bool empty() const { return queue_.empty(); }

    void clearPressSignal() { pressed_ = false; }
    bool pressSignalled() const { return pressed_; }
    // Grows with every keystroke a key gives, so a wait can tell a press that gave none.
    std::uint64_t keystrokesGiven() const { return given_; }

private:
    void give(const std::string& keystroke);

    std::deque<std::string> queue_;
    bool pressed_ = false;
    std::uint64_t given_ = 0;
    Typematic typematic_;
};

}  // namespace wendle
