// The figure's box per direction and colour per character, and the frame's five bands.
#include <gtest/gtest.h>

#include <vector>

#include "levels/run_state.h"
#include "platform/display.h"
#include "play/figure.h"
#include "play/playfield_frame.h"
#include "support/blank_screen.h"

namespace wendle {
namespace {

using testing::blankScreen;

// Draws onto a blank screen, whose pixels read 0, and samples points on and just outside the
// edges. The figure's box is 11 by 6 pixels for directions 1 and 4 and 6 by 11 for 2 and 3, always
// from its top left corner, with the colour set by the character. The frame is sampled along one
// line through each side.
struct FigureCase {
    float character, direction, x, y;
    int colour;
    int right, bottom;  // the box's far corner
};

TEST(Figure, BoxLiesOrStandsByDirection) {
    // The far corners are inclusive: a lying box from x = 100 reaches 110. The first and last rows
    // share character 1, so the colour stays 5 while the shape turns.
    const std::vector<FigureCase> cases{{1, 1, 100, 52, 5, 110, 57},
                                        {2, 4, 100, 52, 7, 110, 57},
                                        {3, 3, 110, 52, 10, 115, 62},
                                        {1, 2, 100, 52, 5, 105, 62}};
    for (const FigureCase& c : cases) {
        Display display = blankScreen();
        RunState run;
        run.character = c.character;
        run.direction = c.direction;
        run.figureX = c.x;
        run.figureY = c.y;
        drawFigure(display, run);
        const auto x = static_cast<float>(c.right), y = static_cast<float>(c.bottom);
        EXPECT_EQ(display.readPixel(c.x, c.y), c.colour) << c.direction;
        EXPECT_EQ(display.readPixel(x, y), c.colour) << c.direction;
        // One pixel past the right, bottom and left edges must still be background, which fixes
        // the box's size and not just its colour.
        EXPECT_EQ(display.readPixel(x + 1, y), 0) << c.direction;
        EXPECT_EQ(display.readPixel(x, y + 1), 0) << c.direction;
        EXPECT_EQ(display.readPixel(c.x - 1, c.y), 0) << c.direction;
    }
}

TEST(PlayfieldFrame, FiveBandsOfThreeOutlines) {
    Display display = blankScreen();
    drawPlayfieldFrame(display);
    // Listed from the innermost outline outwards, three outlines to a band.
    const std::vector<int> bands{8, 8, 8, 7, 7, 7, 15, 15, 15, 7, 7, 7, 8, 8, 8};
    for (int i = 0; i < 15; ++i) {
        const auto grow = static_cast<float>(i);
        // Outline 0 passes through x = 99 and 221 and y = 49 and 151, just outside the grid;
        // outline 14 through 85 and 235, 35 and 165.
        EXPECT_EQ(display.readPixel(99 - grow, 100), bands[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(display.readPixel(221 + grow, 100), bands[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(display.readPixel(160, 49 - grow), bands[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(display.readPixel(160, 151 + grow), bands[static_cast<std::size_t>(i)]) << i;
    }
    // One pixel beyond the outermost outline, which ends at x = 85.
    EXPECT_EQ(display.readPixel(84, 100), 0);
    EXPECT_EQ(display.readPixel(100, 50), 0);  // the grid itself is left to the tiles
    EXPECT_EQ(display.readPixel(236, 166), 0);
}

}  // namespace
}  // namespace wendle
