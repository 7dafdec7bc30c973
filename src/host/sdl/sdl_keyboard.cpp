// Key events of the window host.
#include "host/sdl/sdl_keyboard.h"

#include <SDL.h>

#include <cstring>

#include "host/sdl/sdl_key_map.h"
#include "host/sdl/sdl_key_positions.h"
#include "platform/keystrokes.h"

namespace wendle {

namespace {

struct ArrowLetter {
    SDL_Keycode key;
    const char* letter;
};

// The letters of the play loop: "q" up, "a" down, "o" left, "p" right.
constexpr ArrowLetter ArrowLetters[] = {
    {SDLK_UP, "q"},
    {SDLK_DOWN, "a"},
    {SDLK_LEFT, "o"},
    {SDLK_RIGHT, "p"},
};

}  // namespace

std::optional<std::string> SdlKeyboard::keystrokeFor(int key) const {
    if (arrowKeysSteer_) {
        for (const ArrowLetter& arrow : ArrowLetters) {
            if (arrow.key == key) return std::string(arrow.letter);
        }
    }
    if (viewerKeys_ && key == SDLK_HOME) return extendedKey(keys::ScanHome);
    if (viewerKeys_ && key == SDLK_END) return extendedKey(keys::ScanEnd);
    return namedKeystroke(key);
}

void SdlKeyboard::keyDown(const SDL_Event& event, Clock::time_point now) {
    // The desktop's repeats are ignored: the typematic makes the game's own.
    if (event.key.repeat != 0) return;
    const int keyId = event.key.keysym.scancode;
    std::optional<std::string> keystroke = keysByPosition_ ? keystrokeAtPosition(event.key.keysym) : std::nullopt;
    if (!keystroke) keystroke = keystrokeFor(event.key.keysym.sym);
    if (keystroke) {
        awaitingText_.reset();
    } else {
        // Characters come from text input, which knows the layout, Shift and Caps Lock.
        awaitingText_ = keyId;
    }
    core_.press(keyId, std::move(keystroke), now);
}

void SdlKeyboard::textInput(const SDL_Event& event) {
    // Only the text of a fresh key-down: the desktop's repeats also send text.
    if (!awaitingText_) return;
    const char* text = event.text.text;
    const auto first = static_cast<unsigned char>(text[0]);
    if (std::strlen(text) == 1 && first >= ' ' && first < 0x7f) {
        core_.typed(*awaitingText_, text);
    }
    awaitingText_.reset();
}

void SdlKeyboard::handle(const SDL_Event& event, Clock::time_point now) {
    switch (event.type) {
        case SDL_KEYDOWN: keyDown(event, now); break;
        case SDL_TEXTINPUT: textInput(event); break;
        case SDL_KEYUP: core_.release(event.key.keysym.scancode); break;
        default: break;
    }
}

}  // namespace wendle
