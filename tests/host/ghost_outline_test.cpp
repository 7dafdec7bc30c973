// The ghost's rings: light next to the box and dark outside it, every pixel of each ring
// drawn once and none of the box, cut at the picture's edges; and where a picture pixel
// lands in the window.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "host/ghost_outline.h"

namespace wendle {
namespace {

constexpr int PictureWidth = 320;
constexpr int PictureHeight = 200;

using Pixels = std::map<std::pair<int, int>, int>;  // (x, y) -> times drawn light (1) or dark (100)

Pixels drawn(const GhostBox& box) {
    Pixels pixels;
    for (const OutlineStrip& strip : ghostOutline(box, PictureWidth, PictureHeight)) {
        const int weight = strip.colour == GhostLight ? 1 : (strip.colour == GhostDark ? 100 : 10000);
        for (int y = strip.cells.top; y <= strip.cells.bottom; ++y)
            for (int x = strip.cells.left; x <= strip.cells.right; ++x) pixels[{x, y}] += weight;
    }
    return pixels;
}

// Chebyshev distance of a pixel from the box: 0 inside it.
int distanceFrom(const GhostBox& box, int x, int y) {
    const int dx = x < box.left ? box.left - x : (x > box.right ? x - box.right : 0);
    const int dy = y < box.top ? box.top - y : (y > box.bottom ? y - box.bottom : 0);
    return std::max(dx, dy);
}

TEST(GhostOutline, TwoRingsAroundTheBoxEachPixelOnceCutAtTheEdges) {
    const struct {
        const char* name;
        GhostBox box;
    } cases[] = {
        {"lying in the middle", {100, 52, 110, 57}}, {"standing in the middle", {200, 90, 205, 100}},
        {"at the top left corner", {0, 0, 10, 5}},   {"one pixel from the right edge", {308, 150, 318, 155}},
        {"at the bottom", {40, 189, 45, 199}},
    };
    for (const auto& each : cases) {
        const Pixels pixels = drawn(each.box);
        Pixels expected;
        for (int y = each.box.top - 2; y <= each.box.bottom + 2; ++y) {
            for (int x = each.box.left - 2; x <= each.box.right + 2; ++x) {
                if (x < 0 || y < 0 || x >= PictureWidth || y >= PictureHeight) continue;
                const int distance = distanceFrom(each.box, x, y);
                if (distance == 1) expected[{x, y}] = 1;
                if (distance == 2) expected[{x, y}] = 100;
            }
        }
        EXPECT_EQ(pixels, expected) << each.name;
    }
}

TEST(GhostOutline, APicturePixelCoversItsShareOfTheView) {
    const struct {
        const char* name;
        GhostBox cells;
        ViewRect view;
        ViewRect expected;
    } cases[] = {
        {"the picture at its own size", {10, 20, 10, 20}, {0, 0, 320, 200}, {10, 20, 1, 1}},
        {"three times, below a band", {0, 0, 319, 0}, {0, 150, 960, 600}, {0, 150, 960, 3}},
        {"a strip at 4:3, letter-boxed", {100, 50, 100, 59}, {80, 0, 800, 600}, {330, 150, 2, 30}},
        {"the last pixel", {319, 199, 319, 199}, {0, 150, 960, 600}, {957, 747, 3, 3}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(windowRectOf(each.cells, each.view, PictureWidth, PictureHeight), each.expected) << each.name;
}

}  // namespace
}  // namespace wendle
