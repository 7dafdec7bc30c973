// The keys without a character of their own, as the game's keystrokes.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace wendle {

// Escape, Enter, Backspace, Tab, arrows, F1-F10; nothing for a key whose keystroke comes
// from text input (characters) or that gives none (modifiers, unmapped keys).
std::optional<std::string> namedKeystroke(SDL_Keycode key);

}  // namespace wendle
