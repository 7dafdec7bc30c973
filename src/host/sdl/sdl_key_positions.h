// The window's keys by their place: SDL's scancodes name the physical key, whatever the
// layout, as the browser's KeyboardEvent.code does.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace wendle {

// The keystroke of a letter, digit or space key at its QWERTY place, with the case that
// Shift and Caps Lock give a letter; nothing for every other key and for shortcuts (Ctrl,
// Alt or the system key held), which keep the layout's own.
std::optional<std::string> keystrokeAtPosition(const SDL_Keysym& key);

}  // namespace wendle
