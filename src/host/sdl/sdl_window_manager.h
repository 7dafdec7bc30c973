// Whether a window manager looks after the window. SDL's full screen asks the window
// manager for it; with none, X leaves the window at its size while SDL draws as if it
// filled the screen.
#pragma once

struct SDL_Window;

namespace wendle {

// True unless the window is on an X display that no window manager runs on; other
// video drivers manage full screen themselves.
bool windowManagerRuns(SDL_Window* window);

}  // namespace wendle
