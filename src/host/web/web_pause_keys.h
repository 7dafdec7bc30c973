// The page's keys that pause and resume the game rather than reach it: the Pause key
// (the page's Pause button presses it too) and a gamepad's Start, whose key events the
// page's gamepad part names after the button's place in the standard mapping.
#pragma once

namespace wendle {

enum class PauseKey { None, Pause, PadStart };

// key and code as KeyboardEvent gives them.
PauseKey pauseKeyOf(const char* key, const char* code);

}  // namespace wendle
