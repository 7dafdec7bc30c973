// The keys that belong to the window rather than the game, as --help, the manual page and
// the README name them.
#pragma once

#include <array>

namespace wendle {

struct WindowKeyHelp {
    const char* key;
    const char* effect;
};

inline constexpr std::array<WindowKeyHelp, 6> WindowKeys{{
    {.key = "Alt+Enter", .effect = "full screen on and off"},
    {.key = "F11", .effect = "mute and unmute"},
    {.key = "F12, keypad +", .effect = "louder, in steps of 10 %"},
    {.key = "Shift+F12, keypad -", .effect = "quieter"},
    {.key = "PrintScreen", .effect = "screenshot into the pictures folder"},
    {.key = "Ctrl+L", .effect = "with --run-links: the run link to the clipboard"},
}};

}  // namespace wendle
