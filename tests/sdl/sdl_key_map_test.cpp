// Keys without characters map to the game's keystrokes; character keys are left to text input.
#include "host/sdl/sdl_key_map.h"

#include <gtest/gtest.h>

#include "platform/keystrokes.h"

namespace wendle {
namespace {

// The numbers given to extendedKey run on with the function keys: F1 is 59, so F5 is 59 + 4 = 63
// and F10 is 59 + 9 = 68.
TEST(SdlKeyMap, NamedKeys) {
    const std::pair<SDL_Keycode, std::string> cases[] = {
        {SDLK_ESCAPE, "\x1b"},
        {SDLK_RETURN, "\r"},
        {SDLK_KP_ENTER, "\r"},
        {SDLK_BACKSPACE, "\b"},
        {SDLK_TAB, "\t"},
        {SDLK_UP, extendedKey(72)},
        {SDLK_DOWN, extendedKey(80)},
        {SDLK_LEFT, extendedKey(75)},
        {SDLK_RIGHT, extendedKey(77)},
        {SDLK_F1, extendedKey(59)},
        {SDLK_F5, extendedKey(63)},
        {SDLK_F10, extendedKey(68)},
    };
    for (const auto& [key, keystroke] : cases) EXPECT_EQ(namedKeystroke(key), keystroke) << SDL_GetKeyName(key);
}

TEST(SdlKeyMap, CharactersModifiersAndOthersHaveNone) {
    // The letter, the digit and the space arrive as text input, so a keystroke from here too would
    // hand the game the same press twice. F11 has none because the window takes it for mute.
    for (SDL_Keycode key : {SDLK_a, SDLK_1, SDLK_SPACE, SDLK_LSHIFT, SDLK_RCTRL, SDLK_CAPSLOCK, SDLK_F11, SDLK_HOME}) {
        EXPECT_FALSE(namedKeystroke(key)) << SDL_GetKeyName(key);
    }
}

}  // namespace
}  // namespace wendle
