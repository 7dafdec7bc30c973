// Xlib's handlers for a lost connection. This file alone with sdl_window_manager.cpp
// sees Xlib, whose names (Display, Window) clash with the game's own.
#include "host/sdl/display_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace wendle {

namespace {

std::atomic<bool> lost{false};

// Called first, for every connection: Xlib's default would print its own message and end
// the process.
int noteLoss(::Display* /*connection*/) {
    lost.store(true);
    return 0;
}

// Called next, for the connection watched: returning marks it broken, and Xlib makes its
// later calls on it return at once instead of ending the process.
void keepRunning(::Display* /*connection*/, void* /*unused*/) { lost.store(true); }

}  // namespace

void watchDisplayConnection(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(noteLoss);
    XSetIOErrorExitHandler(info.info.x11.display, keepRunning, nullptr);
}

bool displayConnectionLost() { return lost.load(); }

}  // namespace wendle
