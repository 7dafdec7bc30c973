// A ring is four strips one picture pixel wide: its top and bottom rows across its whole
// width, its sides between them, so that no pixel is drawn twice.
#include "host/ghost_outline.h"

#include <algorithm>
#include <array>

namespace wendle {

namespace {

struct Ring {
    int distance;  // picture pixels between the ring and the box
    OutlineColour colour;
};

constexpr std::array<Ring, 2> Rings{{{1, GhostLight}, {2, GhostDark}}};

void addClipped(std::vector<OutlineStrip>& strips, GhostBox cells, OutlineColour colour, int width, int height) {
    cells.left = std::max(cells.left, 0);
    cells.top = std::max(cells.top, 0);
    cells.right = std::min(cells.right, width - 1);
    cells.bottom = std::min(cells.bottom, height - 1);
    if (cells.left > cells.right || cells.top > cells.bottom) return;
    strips.push_back(OutlineStrip{cells, colour});
}

}  // namespace

std::vector<OutlineStrip> ghostOutline(const GhostBox& box, int width, int height) {
    std::vector<OutlineStrip> strips;
    for (const Ring& ring : Rings) {
        const int left = box.left - ring.distance, right = box.right + ring.distance;
        const int top = box.top - ring.distance, bottom = box.bottom + ring.distance;
        addClipped(strips, GhostBox{left, top, right, top}, ring.colour, width, height);
        addClipped(strips, GhostBox{left, bottom, right, bottom}, ring.colour, width, height);
        addClipped(strips, GhostBox{left, top + 1, left, bottom - 1}, ring.colour, width, height);
        addClipped(strips, GhostBox{right, top + 1, right, bottom - 1}, ring.colour, width, height);
    }
    return strips;
}

ViewRect windowRectOf(const GhostBox& cells, const ViewRect& view, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    auto across = [&](int x) { return view.x + x * view.width / width; };
    auto down = [&](int y) { return view.y + y * view.height / height; };
    const int x = across(cells.left), y = down(cells.top);
    return ViewRect{x, y, across(cells.right + 1) - x, down(cells.bottom + 1) - y};
}

}  // namespace wendle
