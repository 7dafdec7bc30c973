// The window gives the game the keystrokes its rules read (the menus' digits, y and n, the
// play keys q, a, o, p and space, Escape), from the events SDL sends for those keys: a
// key-down, then, for a character, its text.
#include "host/sdl/sdl_keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/keyboard_core.h"

namespace wendle {
namespace {

struct KeyCase {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    const char* text;  // what text input brings for it; nullptr: nothing
    std::string keystroke;
};

std::vector<SDL_Event> eventsOf(const KeyCase& key) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = key.sym;
    down.key.keysym.scancode = key.scancode;
    std::vector<SDL_Event> events{down};
    if (key.text != nullptr) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        std::strncpy(text.text.text, key.text, sizeof text.text.text - 1);
        events.push_back(text);
    }
    return events;
}

std::string keystrokeOf(const KeyCase& key, bool arrowKeysSteer = false) {
    KeyboardCore core;
    SdlKeyboard keyboard(core);
    keyboard.setArrowKeysSteer(arrowKeysSteer);
    for (const SDL_Event& event : eventsOf(key)) keyboard.handle(event, KeyboardCore::Clock::now());
    const auto keystroke = core.take();
    EXPECT_FALSE(core.take()) << "one key gave two keystrokes";
    return keystroke.value_or("(none)");
}

TEST(SdlKeyboard, TheGamesKeysGiveTheirKeystrokes) {
    const KeyCase cases[] = {
        {SDLK_1, SDL_SCANCODE_1, "1", "1"},
        {SDLK_2, SDL_SCANCODE_2, "2", "2"},
        {SDLK_3, SDL_SCANCODE_3, "3", "3"},
        {SDLK_4, SDL_SCANCODE_4, "4", "4"},
        {SDLK_y, SDL_SCANCODE_Y, "y", "y"},
        {SDLK_n, SDL_SCANCODE_N, "N", "N"},
        {SDLK_q, SDL_SCANCODE_Q, "q", "q"},
        {SDLK_a, SDL_SCANCODE_A, "a", "a"},
        {SDLK_o, SDL_SCANCODE_O, "o", "o"},
        {SDLK_p, SDL_SCANCODE_P, "p", "p"},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, " ", " "},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, nullptr, "\x1b"},
        {SDLK_UP, SDL_SCANCODE_UP, nullptr, std::string{'\0', 'H'}},
    };
    for (const KeyCase& key : cases) EXPECT_EQ(keystrokeOf(key), key.keystroke) << SDL_GetKeyName(key.sym);
}

TEST(SdlKeyboard, ArrowsSteerAsTheLettersWhenAsked) {
    const KeyCase cases[] = {
        {SDLK_UP, SDL_SCANCODE_UP, nullptr, "q"},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, nullptr, "a"},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, nullptr, "o"},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, nullptr, "p"},
    };
    for (const KeyCase& key : cases) EXPECT_EQ(keystrokeOf(key, true), key.keystroke) << SDL_GetKeyName(key.sym);
}

}  // namespace
}  // namespace wendle
