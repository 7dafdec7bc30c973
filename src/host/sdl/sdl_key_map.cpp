// The key table of the window host.
#include "host/sdl/sdl_key_map.h"

#include <array>

#include "platform/keystrokes.h"

namespace wendle {

namespace {

// Maps SDL key codes to the game's keystrokes through one table, giving either a single character
// or an extended key built from a scan code. SdlKeyboard asks it at a key-down and waits for text
// input when it has no answer.
struct KeyEntry {
    SDL_Keycode key;
    char code;     // the character, or 0 for an extended key
    int scanCode;  // for extended keys
};

// The function keys count on from ScanF1, so F3 is ScanF1 + 2.
constexpr std::array<KeyEntry, 20> KeyTable{{
    {SDLK_ESCAPE, '\x1b', 0},
    {SDLK_RETURN, '\r', 0},
    {SDLK_KP_ENTER, '\r', 0},
    {SDLK_BACKSPACE, '\b', 0},
    {SDLK_TAB, '\t', 0},
    {SDLK_UP, 0, keys::ScanUp},
    {SDLK_DOWN, 0, keys::ScanDown},
    {SDLK_LEFT, 0, keys::ScanLeft},
    {SDLK_RIGHT, 0, keys::ScanRight},
    {SDLK_F1, 0, keys::ScanF1 + 0},
    {SDLK_F2, 0, keys::ScanF1 + 1},
    {SDLK_F3, 0, keys::ScanF1 + 2},
    {SDLK_F4, 0, keys::ScanF1 + 3},
    {SDLK_F5, 0, keys::ScanF1 + 4},
    {SDLK_F6, 0, keys::ScanF1 + 5},
    {SDLK_F7, 0, keys::ScanF1 + 6},
    {SDLK_F8, 0, keys::ScanF1 + 7},
    {SDLK_F9, 0, keys::ScanF1 + 8},
    {SDLK_F10, 0, keys::ScanF1 + 9},
    {SDLK_KP_BACKSPACE, '\b', 0},
}};

}  // namespace

std::optional<std::string> namedKeystroke(SDL_Keycode key) {
    for (const KeyEntry& entry : KeyTable) {
        if (entry.key != key) continue;
        return entry.code == 0 ? extendedKey(entry.scanCode) : std::string(1, entry.code);
    }
    // No entry is a normal result, not an error: letters and digits end here.
    return std::nullopt;
}

}  // namespace wendle
