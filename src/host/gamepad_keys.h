// The keys a gamepad's buttons give: the game controller's button names, as a settings
// file writes them, and the buttons that play the game unless mapped otherwise.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace wendle {

// Every button of the standard game controller, by its usual name ("a" is the south one).
inline constexpr std::array<std::string_view, 21> GamepadButtonNames = {"a",
                                                                        "b",
                                                                        "x",
                                                                        "y",
                                                                        "back",
                                                                        "guide",
                                                                        "start",
                                                                        "leftstick",
                                                                        "rightstick",
                                                                        "leftshoulder",
                                                                        "rightshoulder",
                                                                        "dpup",
                                                                        "dpdown",
                                                                        "dpleft",
                                                                        "dpright",
                                                                        "misc1",
                                                                        "paddle1",
                                                                        "paddle2",
                                                                        "paddle3",
                                                                        "paddle4",
                                                                        "touchpad"};

bool isGamepadButtonName(std::string_view name);

// The keystroke of Escape, which ends the game: a button giving it asks first.
inline constexpr const char* EscapeKey = "\x1b";

// Button name -> keystroke: the d-pad steers as "q", "a", "o", "p" (up, down, left,
// right), the south button jumps (space), Start chooses 1 (the menus' first entry, the
// first character), north answers y and east n (the difficulty question), and Back is
// Escape.
using ButtonKeys = std::map<std::string, std::string, std::less<>>;
ButtonKeys defaultButtonKeys();

}  // namespace wendle
