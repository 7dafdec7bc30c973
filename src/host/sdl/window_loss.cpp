// Xlib's handlers for a lost connection and for errors on a window that is gone. This
// file alone with sdl_window_manager.cpp sees Xlib, whose names (Display, Window) clash
// with the game's own.
#include "host/sdl/window_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace wendle {

namespace {

std::atomic<WindowLoss> loss{WindowLoss::NotLost};
std::atomic<::Window> watched{0};
XErrorHandler otherErrors = nullptr;

// Keeps the first loss: a window destroyed before the connection went is that.
void note(WindowLoss how) {
    WindowLoss notLost = WindowLoss::NotLost;
    loss.compare_exchange_strong(notLost, how);
}

// Called first, for every connection: Xlib's default would print its own message and end
// the process.
int noteLostConnection(::Display* /*connection*/) {
    note(WindowLoss::Connection);
    return 0;
}

// Called next, for the connection watched: returning marks it broken, and Xlib makes its
// later calls on it return at once instead of ending the process.
void keepRunning(::Display* /*connection*/, void* /*unused*/) { note(WindowLoss::Connection); }

// A request on the window once it is gone fails; every other error is handled as before.
int noteLostWindow(::Display* connection, XErrorEvent* error) {
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (gone && error->resourceid == watched.load()) {
        note(WindowLoss::Window);
        return 0;
    }
    return otherErrors != nullptr ? otherErrors(connection, error) : 0;
}

}  // namespace

void watchWindowLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    watched.store(info.info.x11.window);
    XSetIOErrorHandler(noteLostConnection);
    XSetIOErrorExitHandler(info.info.x11.display, keepRunning, nullptr);
    XErrorHandler previous = XSetErrorHandler(noteLostWindow);
    if (previous != noteLostWindow) otherErrors = previous;
}

WindowLoss windowLoss() { return loss.load(); }

}  // namespace wendle
