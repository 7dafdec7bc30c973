// The window watched for its loss: the X server gone or the program's connection to it
// killed (as xkill does), or the window destroyed by another client. Xlib's own answer to
// either is to end the process on the spot, which would lose what the program still has
// to write (the editor's unsaved edits, the state file); watched, the loss is only noted,
// the calls that follow do nothing, and the host ends the program its own way.
#pragma once

struct SDL_Window;

namespace wendle {

enum class WindowLoss { NotLost, Connection, Window };

// Watches the window and its connection; without X (another video driver) nothing.
void watchWindowLoss(SDL_Window* window);

// How the window was lost, once it was.
WindowLoss windowLoss();

}  // namespace wendle
