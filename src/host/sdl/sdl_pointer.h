// The mouse over the window: presses of the left and right buttons, and moves while one
// is held, turned into points of the screen through the picture's letter-boxed place.
#pragma once

#include <deque>
#include <optional>

#include "platform/pointer.h"

union SDL_Event;

namespace wendle {

class Display;

class SdlPointer {
public:
    explicit SdlPointer(bool squarePixels) : squarePixels_(squarePixels) {}

    // Queues a press for a button event or a held move over the picture; true when the
    // event was a mouse event (handled here whether or not it queued anything).
    bool handle(const SDL_Event& event, const Display* display);
    std::optional<PointerPress> take();

private:
    static constexpr std::size_t MaxQueued = 256;  // a long drag between two polls

    // press: the button and whether it was held; its place is worked out here.
    void queue(int windowId, int x, int y, PointerPress press, const Display& display);

    bool squarePixels_;
    std::deque<PointerPress> presses_;
};

}  // namespace wendle
