// The palette indices the game paints with, by name. The play rules read colours back
// from the screen, so a painter and the rule that reacts to its colour must name the
// same entry here; neither spells the number itself.
#pragma once

namespace wendle::palette {

// The sixteen PC colours, the same entries in every screen mode.
inline constexpr int Black = 0;
inline constexpr int Blue = 1;
inline constexpr int Green = 2;
inline constexpr int Turquoise = 3;
inline constexpr int Red = 4;
inline constexpr int Magenta = 5;
inline constexpr int Brown = 6;
inline constexpr int LightGrey = 7;
inline constexpr int DarkGrey = 8;
inline constexpr int LightBlue = 9;
inline constexpr int LightGreen = 10;
inline constexpr int LightCyan = 11;
inline constexpr int LightRed = 12;
inline constexpr int LightMagenta = 13;
inline constexpr int Yellow = 14;
inline constexpr int White = 15;

// Of the 256-colour mode's further entries, the one the grass marks use.
inline constexpr int DarkGreen = 192;

}  // namespace wendle::palette
