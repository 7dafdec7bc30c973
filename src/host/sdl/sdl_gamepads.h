// Gamepads through SDL's game controller interface, plugged in at any time: their buttons
// and left stick become key presses of the keyboard, with its typematic.
#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "host/escape_confirmation.h"
#include "host/gamepad_keys.h"

namespace wendle {

class KeyboardCore;

class SdlGamepads {
public:
    using Clock = std::chrono::steady_clock;
    // How far the stick must lean (of 32767) to press its direction, and how far back
    // it must come to let go, so that a stick resting near the edge does not chatter.
    static constexpr int PressThreshold = 16000;
    static constexpr int ReleaseThreshold = 12000;

    // Initialises SDL's game controller subsystem; without one, gamepads are not heard.
    // `ask` shows the question a button giving Escape asks before it ends the game.
    SdlGamepads(ButtonKeys keys, std::function<void(std::string)> ask);
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // True when the event was a gamepad's.
    bool handle(const SDL_Event& event, KeyboardCore& keyboard, Clock::time_point now);

private:
    // The stick's leaning, as the d-pad button it acts as.
    struct Stick {
        int x = 0, y = 0;
        std::optional<int> pressed;  // an SDL_GameControllerButton
    };

    void added(int deviceIndex);
    void removed(int instance, KeyboardCore& keyboard);
    void button(int instance, int button, bool down, KeyboardCore& keyboard, Clock::time_point now);
    void axis(int instance, int axis, int value, KeyboardCore& keyboard, Clock::time_point now);
    std::optional<std::string> keystrokeFor(int button) const;
    // False when the button's Escape only asked.
    bool pressGoesThrough(int button, const std::string& keystroke, Clock::time_point now);

    bool subsystem_ = false;
    ButtonKeys keys_;
    std::function<void(std::string)> ask_;
    EscapeConfirmation escape_;
    std::map<int, SDL_GameController*> open_;  // by joystick instance id
    std::map<int, Stick> sticks_;
};

}  // namespace wendle
