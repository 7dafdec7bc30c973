// The window's keyboard: key events into the keystroke queue, the key-press signal and
// the typematic.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "host/typematic.h"

union SDL_Event;

namespace wendle {

class SdlKeyboard {
public:
    using Clock = std::chrono::steady_clock;
    // Like a PC's type-ahead buffer: 15 keystrokes wait at most, more are dropped.
    static constexpr std::size_t Capacity = 15;

    void handle(const SDL_Event& event, Clock::time_point now);
    void tick(Clock::time_point now);  // the typematic's repeats

    std::optional<std::string> take();
    void clear() { queue_.clear(); }
    bool empty() const { return queue_.empty(); }

    void clearPressSignal() { pressed_ = false; }
    bool pressSignalled() const { return pressed_; }
    // Grows with every keystroke a key gives, so a wait can tell a press that gave none.
    std::uint64_t keystrokesGiven() const { return given_; }

    void releaseAll() { typematic_.releaseAll(); }

    // A key of another device (a gamepad's button) going down with its keystroke, and up:
    // the same queue, press signal and typematic as a key. keyId must not be a scancode.
    void pressKey(int keyId, const std::string& keystroke, Clock::time_point now);
    void releaseKey(int keyId) { typematic_.release(keyId); }

    // The arrow keys give the letters the game steers with instead of their own keystrokes.
    void setArrowKeysSteer(bool on) { arrowKeysSteer_ = on; }

private:
    void give(const std::string& keystroke);
    void keyDown(const SDL_Event& event, Clock::time_point now);
    void textInput(const SDL_Event& event);

    std::deque<std::string> queue_;
    bool pressed_ = false;
    std::uint64_t given_ = 0;
    std::optional<std::string> keystrokeFor(int key) const;

    bool arrowKeysSteer_ = false;
    std::optional<int> awaitingText_;  // the scancode whose character text input will bring
    Typematic typematic_;
};

}  // namespace wendle
