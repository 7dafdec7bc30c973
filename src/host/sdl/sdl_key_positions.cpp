// Scancodes at their QWERTY places.
#include "host/sdl/sdl_key_positions.h"

#include "host/key_positions.h"

namespace wendle {

namespace {

// The QWERTY character of a scancode: SDL numbers the letter keys A to Z and the digit
// row 1 to 9, then 0, each in one run.
std::optional<char> qwertyCharacterAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<char>('a' + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return static_cast<char>('1' + (code - SDL_SCANCODE_1));
    if (code == SDL_SCANCODE_0) return '0';
    if (code == SDL_SCANCODE_SPACE) return ' ';
    return std::nullopt;
}

}  // namespace

std::optional<std::string> keystrokeAtPosition(const SDL_Keysym& key) {
    if ((key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return std::nullopt;
    const std::optional<char> qwerty = qwertyCharacterAt(key.scancode);
    if (!qwerty) return std::nullopt;
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    const bool caps = (key.mod & KMOD_CAPS) != 0;
    return positionKeystroke(*qwerty, shift != caps);
}

}  // namespace wendle
