// The ghost as the presenter draws it: two rings around the figure's box, a light one
// next to it and a dark one outside that, so that it reads over every backdrop whatever
// its hue (and for players who tell few hues apart). Drawn over the presented picture,
// never into the game's screen.
#pragma once

#include <cstdint>
#include <vector>

#include "host/view_geometry.h"

namespace wendle {

// The ghost figure's box in the picture's pixels, both corners included, as a box is
// painted on the screen.
struct GhostBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const GhostBox&) const = default;
};

struct OutlineColour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const OutlineColour&) const = default;
};

inline constexpr OutlineColour GhostLight{255, 255, 255};
inline constexpr OutlineColour GhostDark{0, 0, 0};

// One strip of a ring, in the picture's pixels, corners included.
struct OutlineStrip {
    GhostBox cells;
    OutlineColour colour;
    bool operator==(const OutlineStrip&) const = default;
};

// The rings' strips around `box` that lie on a width x height picture, the light ring
// first; a ring off the picture's edge is cut there.
std::vector<OutlineStrip> ghostOutline(const GhostBox& box, int width, int height);

// Where a strip of a width x height picture shown in `view` lies in the window.
ViewRect windowRectOf(const GhostBox& cells, const ViewRect& view, int width, int height);

}  // namespace wendle
