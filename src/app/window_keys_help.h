// The keys that belong to the window rather than the game, as --help, the manual page and
// the README name them.
#pragma once

#include <array>

namespace wendle {

struct WindowKeyHelp {
    const char* key;
    const char* effect;
};

inline constexpr std::array<WindowKeyHelp, 9> WindowKeys{{
    {.key = "Alt+Enter", .effect = "full screen on and off"},
    {.key = "F11", .effect = "mute and unmute"},
    {.key = "F12, keypad +", .effect = "louder, in steps of 10 %"},
    {.key = "Shift+F12, keypad -", .effect = "quieter"},
    {.key = "F9", .effect = "run timer on and off"},
    {.key = "PrintScreen", .effect = "screenshot into the pictures folder"},
    {.key = "Pause", .effect = "pause and go on (a pad's Start too, during play)"},
    {.key = "Ctrl+L", .effect = "with --run-links: the run link to the clipboard"},
    {.key = "Backspace", .effect = "with --rewind, in play: back one second (the run is then assisted)"},
}};

}  // namespace wendle
