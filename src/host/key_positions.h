// Keys read by where they are, not by what the layout prints on them: a player whose
// keyboard is not QWERTY plays with the game's keys in their QWERTY places (AZERTY's
// "a" key steers up as QWERTY's "q" does, its "&" key chooses 1). Only the letters, the
// digits and space move; every other key keeps the layout's character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendle {

// The character a QWERTY keyboard types, unshifted, at the key a browser's
// KeyboardEvent.code names ("KeyA" to "KeyZ", "Digit0" to "Digit9", "Space").
std::optional<char> qwertyCharacterAt(std::string_view code);

// The keystroke of the key at that place: a letter in upper case when `upperCase`
// (Shift or Caps Lock, as the game reads only lower-case letters), a digit or space as it is.
std::string positionKeystroke(char qwerty, bool upperCase);

}  // namespace wendle
