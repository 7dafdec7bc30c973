// Gamepad events as key presses.
#include "host/sdl/sdl_gamepads.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>

#include "host/keyboard_core.h"

namespace wendle {

namespace {

// Key ids of gamepad buttons lie above every scancode, one block per gamepad.
constexpr int KeyIdBase = 1 << 16;
// Must stay above the highest button number, or one gamepad's last ids would run into the next
// one's block.
constexpr int KeyIdsPerGamepad = 64;

// Instance 2, button 3 gives 65536 + 2 * 64 + 3 = 65667.
int keyIdOf(int instance, int button) { return KeyIdBase + instance * KeyIdsPerGamepad + button; }

// The d-pad button a stick leaning this way acts as, or nothing when it is near the middle.
std::optional<int> stickButton(int x, int y, int threshold) {
    if (std::abs(x) < threshold && std::abs(y) < threshold) return std::nullopt;
    // The axis leaning further wins and a tie goes to the horizontal, so a diagonal gives one
    // direction: x = 20000, y = -20000 is right.
    if (std::abs(x) >= std::abs(y)) return x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    return y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP;
}

}  // namespace

SdlGamepads::SdlGamepads(ButtonKeys keys, std::function<void(std::string)> ask)
    : keys_(std::move(keys)), ask_(std::move(ask)) {
    // Gamepads are a convenience: a machine without the subsystem still plays.
    subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlGamepads::~SdlGamepads() {
    for (auto& [instance, controller] : open_) SDL_GameControllerClose(controller);
    // SDL counts subsystem starts, so only a start that succeeded is paired with a quit.
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<std::string> SdlGamepads::keystrokeFor(int button) const {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    if (name == nullptr) return std::nullopt;
    const auto found = keys_.find(name);
    // A button mapped to an empty keystroke counts as unmapped.
    if (found == keys_.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

bool SdlGamepads::pressGoesThrough(int button, const std::string& keystroke, Clock::time_point now) {
    // Other keystrokes return before confirms() is called, so only Escape presses reach the
    // confirmation's state.
    if (keystroke != EscapeKey || escape_.confirms(now)) return true;
    if (ask_)
        ask_(EscapeConfirmation::question(
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button))));
    return false;
}

void SdlGamepads::added(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) return;
    // Device indices shift as gamepads come and go; the instance id stays, and later events carry
    // it.
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (!open_.emplace(instance, controller).second) SDL_GameControllerClose(controller);  // already open
}

void SdlGamepads::removed(int instance, KeyboardCore& keyboard) {
    const auto found = open_.find(instance);
    if (found == open_.end()) return;
    // Buttons still down would otherwise repeat for ever. This covers the stick too, as it presses
    // under d-pad ids.
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) keyboard.release(keyIdOf(instance, button));
    SDL_GameControllerClose(found->second);
    open_.erase(found);
    sticks_.erase(instance);
}

void SdlGamepads::button(int instance, int button, bool down, KeyboardCore& keyboard, Clock::time_point now) {
    if (!down) {
        // Sent even when the press was unmapped or only asked its question, so no record of
        // presses is needed here.
        keyboard.release(keyIdOf(instance, button));
        return;
    }
    std::optional<std::string> keystroke = keystrokeFor(button);
    if (keystroke && pressGoesThrough(button, *keystroke, now))
        keyboard.press(keyIdOf(instance, button), *keystroke, now);
}

void SdlGamepads::axis(int instance, int axis, int value, KeyboardCore& keyboard, Clock::time_point now) {
    // The first axis event of a gamepad creates its stick, centred and with nothing pressed.
    Stick& stick = sticks_[instance];
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        stick.x = value;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        stick.y = value;
    } else {
        return;
    }
    // Held in a direction, the stick lets go only once it comes back far enough.
    const std::optional<int> leaning = stickButton(stick.x, stick.y, PressThreshold);
    // With right pressed at x = 17000, a return to 13000 is below PressThreshold but keeps right
    // held; 11000 lets it go. Swinging to y = 17000 with x = 13000 makes down the direction at
    // both thresholds, so right ends.
    const bool stillHeld = stick.pressed && stickButton(stick.x, stick.y, ReleaseThreshold) == stick.pressed;
    if (stillHeld && (!leaning || leaning == stick.pressed)) return;
    // The old direction is released before the new one is pressed, so the stick never holds two.
    if (stick.pressed) button(instance, *stick.pressed, false, keyboard, now);
    stick.pressed = leaning;
    // Going through button() gives the stick the d-pad's own mapping, Escape question included.
    if (leaning) button(instance, *leaning, true, keyboard, now);
}

bool SdlGamepads::handle(const SDL_Event& event, KeyboardCore& keyboard, Clock::time_point now) {
    switch (event.type) {
        // Here `which` is a device index; in the other gamepad events it is the instance id.
        case SDL_CONTROLLERDEVICEADDED: added(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: removed(event.cdevice.which, keyboard); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            button(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, keyboard, now);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            axis(event.caxis.which, event.caxis.axis, event.caxis.value, keyboard, now);
            return true;
        default: return false;
    }
}

}  // namespace wendle
