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
    Uint16 mod = KMOD_NONE;
};

std::vector<SDL_Event> eventsOf(const KeyCase& key) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = key.sym;
    down.key.keysym.scancode = key.scancode;
    down.key.keysym.mod = key.mod;
    std::vector<SDL_Event> events{down};
    if (key.text != nullptr) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        std::strncpy(text.text.text, key.text, sizeof text.text.text - 1);
        events.push_back(text);
    }
    return events;
}

std::string keystrokeOf(const KeyCase& key, bool arrowKeysSteer = false, bool keysByPosition = false) {
    KeyboardCore core;
    SdlKeyboard keyboard(core);
    keyboard.setArrowKeysSteer(arrowKeysSteer);
    keyboard.setKeysByPosition(keysByPosition);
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

// Keys of other layouts as SDL reports them (the layout's key symbol and text, the
// physical scancode), read by position and, as the layout has them, without.
struct LayoutCase {
    const char* name;
    KeyCase key;  // its keystroke: read by position
    std::string byLayout;
};

TEST(SdlKeyboard, KeysByPositionReadTheQwertyPlace) {
    const LayoutCase cases[] = {
        {"AzertyAmpersandChoosesOne", {SDLK_AMPERSAND, SDL_SCANCODE_1, "&", "1"}, "&"},
        {"AzertyShiftedDigitStaysTheDigit", {SDLK_AMPERSAND, SDL_SCANCODE_1, "1", "1", KMOD_LSHIFT}, "1"},
        {"AzertyQSteersDown", {SDLK_q, SDL_SCANCODE_A, "q", "a"}, "q"},
        {"AzertyASteersUp", {SDLK_a, SDL_SCANCODE_Q, "a", "q"}, "a"},
        {"AzertyShiftGivesUpperCase", {SDLK_q, SDL_SCANCODE_A, "Q", "A", KMOD_RSHIFT}, "Q"},
        {"CapsLockGivesUpperCase", {SDLK_q, SDL_SCANCODE_A, "Q", "A", KMOD_CAPS}, "Q"},
        {"ShiftUnderCapsLockLowerCase", {SDLK_q, SDL_SCANCODE_A, "q", "a", KMOD_CAPS | KMOD_LSHIFT}, "q"},
        {"DvorakApostropheIsQ", {SDLK_QUOTE, SDL_SCANCODE_Q, "'", "q"}, "'"},
        {"QwertzZIsY", {SDLK_z, SDL_SCANCODE_Y, "z", "y"}, "z"},
        {"AzertyCommaIsM", {SDLK_COMMA, SDL_SCANCODE_M, ",", "m"}, ","},
        {"ZeroAfterNine", {SDLK_a, SDL_SCANCODE_0, "\xc3\xa0", "0"}, "(none)"},
        {"Space", {SDLK_SPACE, SDL_SCANCODE_SPACE, " ", " "}, " "},
        {"AzertyMKeepsTheLayout", {SDLK_m, SDL_SCANCODE_SEMICOLON, "m", "m"}, "m"},
        {"EscapeStaysEscape", {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, nullptr, "\x1b"}, "\x1b"},
        {"ControlKeepsItsShortcut", {SDLK_q, SDL_SCANCODE_A, nullptr, "(none)", KMOD_LCTRL}, "(none)"},
    };
    for (const LayoutCase& c : cases) {
        EXPECT_EQ(keystrokeOf(c.key, false, true), c.key.keystroke) << c.name;
        EXPECT_EQ(keystrokeOf(c.key), c.byLayout) << c.name;
    }
}

}  // namespace
}  // namespace wendle
