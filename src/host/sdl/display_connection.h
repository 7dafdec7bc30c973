// The window's connection to the X server, watched for its loss (the server gone, the
// window's client killed). Xlib's own answer to a lost connection is to end the process
// on the spot, which would lose what the program still has to write (the editor's
// unsaved edits, the state file); watched, the loss is only noted, the connection's
// further calls do nothing, and the host ends the program its own way.
#pragma once

struct SDL_Window;

namespace wendle {

// Watches the connection the window is on; without X (another video driver) nothing.
void watchDisplayConnection(SDL_Window* window);

// True once any watched connection was lost.
bool displayConnectionLost();

}  // namespace wendle
