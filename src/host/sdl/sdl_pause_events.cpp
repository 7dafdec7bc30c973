// SDL's events as the pause's.
#include "host/sdl/sdl_pause_events.h"

#include "host/live_input.h"

namespace wendle {

// Sorts one event into a call on the input and an answer on whether the caller must keep it from
// the rest. It holds no state of its own.
bool takePauseEvent(const SDL_Event& event, LiveInput& input, std::chrono::steady_clock::time_point now) {
    switch (event.type) {
        case SDL_KEYDOWN:
            if (event.key.keysym.sym != SDLK_PAUSE) return false;
            // A held key toggles once, but its repeats are still taken.
            if (event.key.repeat == 0) input.togglePause(now);
            return true;
        // The release is taken like the press, so it never arrives alone elsewhere.
        case SDL_KEYUP: return event.key.keysym.sym == SDLK_PAUSE;
        case SDL_CONTROLLERBUTTONDOWN:
            return event.cbutton.button == SDL_CONTROLLER_BUTTON_START && input.padStart(now);
        case SDL_WINDOWEVENT:
            // Seen by the window's own handling too.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.focusChanged(false, now);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.focusChanged(true, now);
            return false;
        default: return false;
    }
}

}  // namespace wendle
