// Window coordinates to screen pixels: the inverse of the presenter's letter-boxing.
#include "host/sdl/sdl_pointer.h"

#include <SDL.h>

#include "host/view_geometry.h"
#include "platform/display.h"

namespace wendle {

namespace {

// Turns mouse events into a queue of presses in screen pixels, which the host hands out one at a
// time. handle picks the button and window position, queue maps the position through the picture's
// place in the window, and take returns the oldest press.
std::optional<PointerButton> buttonOf(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return PointerButton::Left;
    if (button == SDL_BUTTON_RIGHT) return PointerButton::Right;
    return std::nullopt;
}

std::optional<PointerButton> heldButton(Uint32 state) {
    // With both buttons held, a move counts as the left one.
    if ((state & SDL_BUTTON_LMASK) != 0) return PointerButton::Left;
    if ((state & SDL_BUTTON_RMASK) != 0) return PointerButton::Right;
    return std::nullopt;
}

}  // namespace

bool SdlPointer::handle(const SDL_Event& event, const Display* display) {
    std::optional<PointerButton> button;
    int windowId = 0, x = 0, y = 0;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        button = buttonOf(event.button.button);
        windowId = static_cast<int>(event.button.windowID);
        x = event.button.x;
        y = event.button.y;
    } else if (event.type == SDL_MOUSEMOTION) {
        button = heldButton(event.motion.state);
        windowId = static_cast<int>(event.motion.windowID);
        x = event.motion.x;
        y = event.motion.y;
    } else if (event.type != SDL_MOUSEBUTTONUP && event.type != SDL_MOUSEWHEEL) {
        return false;
    }
    // Releases, wheel turns, moves with no button held and other buttons queue nothing, yet handle
    // still returns true.
    if (button && display != nullptr && display->width() > 0) queue(windowId, x, y, *button, *display);
    return true;
}

void SdlPointer::queue(int windowId, int x, int y, PointerButton button, const Display& display) {
    SDL_Window* window = SDL_GetWindowFromID(static_cast<Uint32>(windowId));
    if (window == nullptr) return;
    int width = 0, height = 0;
    // Mouse events use window units, so the size is asked in those too, not in the renderer's
    // pixels, which differ on high-DPI displays.
    SDL_GetWindowSize(window, &width, &height);
    const ViewRect view = letterbox(width, height, pictureAspect(display.width(), display.height(), squarePixels_));
    const auto point = picturePointAt(x, y, view, display.width(), display.height());
    // Presses on the border around the picture are dropped.
    if (!point) return;
    // At 256 waiting presses the oldest goes, so the latest position is kept.
    if (presses_.size() >= MaxQueued) presses_.pop_front();
    presses_.push_back({point->x, point->y, button});
}

std::optional<PointerPress> SdlPointer::take() {
    if (presses_.empty()) return std::nullopt;
    const PointerPress press = presses_.front();
    presses_.pop_front();
    return press;
}

}  // namespace wendle
