// The browser's key names (KeyboardEvent.key) as the game's keystrokes, the same as the
// window host gives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendle {

// Escape, Enter, Backspace, Tab, the arrows and F1-F10; nothing for any other name.
std::optional<std::string> namedWebKeystroke(std::string_view key);

// Keys the game in the page never reads (Tab, F1-F10): they still give their keystroke,
// and the browser keeps its own meaning for them (F5 reloads, Tab moves the focus).
bool browserKeepsKey(std::string_view key);

// What a key going down gives: a named key's keystroke, else a printable ASCII
// character as typed (Shift and Caps Lock are already in `key`). Nothing with Ctrl or
// the system key held, which belong to the browser's shortcuts.
std::optional<std::string> webKeystroke(std::string_view key, bool shortcutHeld);

}  // namespace wendle
