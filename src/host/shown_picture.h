// The picture a window showed last, so that redrawing the same pixels presents nothing.
#pragma once

#include <array>
#include <vector>

#include "platform/display.h"

namespace wendle {

class ShownPicture {
public:
    // Remembers the display's picture; true when its pixels, width or palette differ from
    // the one remembered before (or there was none).
    bool update(const Display& display);

private:
    bool any_ = false;
    int width_ = 0;
    std::vector<PaletteIndex> pixels_;
    std::array<Rgb, 256> palette_{};
};

}  // namespace wendle
