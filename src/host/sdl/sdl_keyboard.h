// The window's keyboard events: SDL's key-downs, text input and key-ups as presses and
// releases of the shared keyboard core.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "host/keyboard_core.h"

union SDL_Event;

namespace wendle {

class SdlKeyboard {
public:
    using Clock = std::chrono::steady_clock;

    explicit SdlKeyboard(KeyboardCore& core) : core_(core) {}

    void handle(const SDL_Event& event, Clock::time_point now);

    // The arrow keys give the letters the game steers with instead of their own keystrokes.
    void setArrowKeysSteer(bool on) { arrowKeysSteer_ = on; }
    // The letters, digits and space are read at their QWERTY places (sdl_key_positions.h).
    void setKeysByPosition(bool on) { keysByPosition_ = on; }
    // Home and End give keystrokes, for the replay viewer (the game itself has no use for them).
    void setViewerKeys(bool on) { viewerKeys_ = on; }

private:
    void keyDown(const SDL_Event& event, Clock::time_point now);
    void textInput(const SDL_Event& event);
    std::optional<std::string> keystrokeFor(int key) const;

    KeyboardCore& core_;
    bool arrowKeysSteer_ = false;
    bool keysByPosition_ = false;
    bool viewerKeys_ = false;
    std::optional<int> awaitingText_;  // the scancode whose character text input will bring
};

}  // namespace wendle
