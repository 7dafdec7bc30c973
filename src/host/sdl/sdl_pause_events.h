// The window's events that pause and resume the game: the Pause key, a pad's Start
// during play (in the menus it keeps its key) and the window's focus.
#pragma once

#include <SDL.h>

#include <chrono>

namespace wendle {

class LiveInput;

// Hands the event's part in the pause to `input`; true when the event was only that
// (the Pause key, a Start that paused or resumed), so nothing else may see it.
bool takePauseEvent(const SDL_Event& event, LiveInput& input, std::chrono::steady_clock::time_point now);

}  // namespace wendle
