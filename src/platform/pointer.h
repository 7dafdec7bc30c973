// A mouse button going down, or held while the mouse moves, over the picture: where on
// the screen it points, in the pixels of the current mode.
#pragma once

namespace wendle {

enum class PointerButton { Left, Right };

struct PointerPress {
    int x = 0;
    int y = 0;
    PointerButton button = PointerButton::Left;
    // A move with the button held: goes on with the stroke that the press began.
    bool held = false;
};

}  // namespace wendle
