// The fast painting paths against plain per-pixel references: outlines by column,
// parsed macros, whole-number marks, word-wide fills and glyph rows must leave the
// same pixels, pen and colour as the straightforward drawing, at every screen edge
// and in every mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/drawing_macro.h"
#include "platform/font.h"

namespace wendle {
namespace {

// Every parameterised test below runs once for each of these, so a mode added here is covered by
// all of them.
constexpr std::array<ScreenMode, 3> Modes{ScreenMode::Mode320x200x256, ScreenMode::Mode640x350x16,
                                          ScreenMode::Mode640x480x16};

// A screen as the references paint it: one store per pixel, each clipped on its own.
struct ReferenceScreen {
    // Starts as a copy of the display's pixels, so a reference may be taken after something is
    // drawn. The display must already have a mode, since the mode is dereferenced here. The mask
    // works because colour counts are powers of two: 256 gives 255 and 16 gives 15.
    explicit ReferenceScreen(const Display& display)
        : width(display.width()),
          height(display.height()),
          mask(modeInfo(*display.mode()).colours - 1),
          pixels(display.pixels()) {}

    // Takes long coordinates so that a long stroke can run far off the screen without wrapping
    // back on to it. Each pixel is clipped alone, which keeps this too simple to share a mistake
    // with the fast paths.
    void set(long x, long y, int colour) {
        if (x >= 0 && x < width && y >= 0 && y < height) {
            pixels[static_cast<std::size_t>(y * width + x)] = static_cast<PaletteIndex>(colour & mask);
        }
    }
    // Corners go through the same rounding and wrapping as the display's, so only the painting is
    // under test. Corner pixels are set twice in one colour, which does no harm.
    void outline(const BoxOutline& box) {
        const int ax = toScreenCoordinate(box.x1), ay = toScreenCoordinate(box.y1);
        const int bx = toScreenCoordinate(box.x2), by = toScreenCoordinate(box.y2);
        for (int x = std::min(ax, bx); x <= std::max(ax, bx); ++x) {
            set(x, ay, box.colour);
            set(x, by, box.colour);
        }
        for (int y = std::min(ay, by); y <= std::max(ay, by); ++y) {
            set(ax, y, box.colour);
            set(bx, y, box.colour);
        }
    }
    // Expects whole, already rounded coordinates and accepts the corners in either order.
    void fill(int x1, int y1, int x2, int y2, int colour) {
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
            for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) set(x, y, colour);
        }
    }

    int width, height, mask;
    std::vector<PaletteIndex> pixels;
};

std::vector<ScreenMode> allModes() { return {Modes.begin(), Modes.end()}; }

class ReferenceTest : public ::testing::TestWithParam<ScreenMode> {
protected:
    ReferenceTest() {
        display.setScreenMode(GetParam());
        // These are the last column and row, not the size, so right + 1 is the first column off
        // the screen. They are floats because the drawing calls take floats.
        right = static_cast<float>(display.width() - 1);
        bottom = static_cast<float>(display.height() - 1);
    }

    Display display;
    float right = 0;
    float bottom = 0;
};

TEST_P(ReferenceTest, OutlinesMatchTheirPixelByPixelDrawing) {
    // The boxes pile up on one screen, so a later one must also cover an earlier one correctly.
    // Colour 300 is stored as 44 in the 256-colour mode and as 12 in the others. The box at halves
    // rounds to 100, 50, 120 and 62.
    const std::vector<BoxOutline> boxes{
        {.x1 = 10, .y1 = 20, .x2 = 14, .y2 = 23, .colour = 3},
        {.x1 = 14, .y1 = 23, .x2 = 10, .y2 = 20, .colour = 300},  // corners reversed, colour masked
        {.x1 = 5, .y1 = 5, .x2 = 5, .y2 = 5, .colour = 1},        // one pixel
        {.x1 = 30, .y1 = 5, .x2 = 30, .y2 = 40, .colour = 2},     // a column
        {.x1 = 30, .y1 = 8, .x2 = 90, .y2 = 8, .colour = 4},      // a row across it
        {.x1 = -10, .y1 = -3, .x2 = 6, .y2 = 9, .colour = 5},     // past the top left corner
        {.x1 = right - 3, .y1 = bottom - 2, .x2 = right + 40, .y2 = bottom + 1, .colour = 6},
        {.x1 = -5, .y1 = 60, .x2 = right + 5, .y2 = 70, .colour = 7},  // wider than the screen
        {.x1 = 40, .y1 = -50, .x2 = 50, .y2 = bottom + 50, .colour = 8},
        {.x1 = 0, .y1 = 0, .x2 = right, .y2 = bottom, .colour = 9},  // the screen's own border
        {.x1 = 100.5f, .y1 = 49.5f, .x2 = 120.5f, .y2 = 61.5f, .colour = 10},
        {.x1 = 100000000.0f, .y1 = 5, .x2 = 100000008.0f, .y2 = 9, .colour = 11},  // wraps far off the screen
        // Ending exactly at each edge, and exactly one pixel past it.
        {.x1 = right - 4, .y1 = 10, .x2 = right, .y2 = 14, .colour = 12},
        {.x1 = right - 4, .y1 = 16, .x2 = right + 1, .y2 = 20, .colour = 13},
        {.x1 = 10, .y1 = bottom - 4, .x2 = 14, .y2 = bottom, .colour = 14},
        {.x1 = 20, .y1 = bottom - 4, .x2 = 24, .y2 = bottom + 1, .colour = 15},
        {.x1 = 0, .y1 = 30, .x2 = 4, .y2 = 34, .colour = 12},
        {.x1 = -1, .y1 = 40, .x2 = 4, .y2 = 44, .colour = 13},
        {.x1 = 60, .y1 = 0, .x2 = 64, .y2 = 4, .colour = 14},
        {.x1 = 70, .y1 = -1, .x2 = 74, .y2 = 4, .colour = 15},
    };
    ReferenceScreen reference(display);
    for (const BoxOutline& box : boxes) {
        reference.outline(box);
        display.drawBox(box.x1, box.y1, box.x2, box.y2, box.colour);
    }
    EXPECT_EQ(display.pixels(), reference.pixels);
}

TEST_P(ReferenceTest, FillsOfEveryNarrowWidthMatchTheirPixels) {
    ReferenceScreen reference(display);
    int row = 0;
    // The boxes are two rows high and start three rows apart, so an empty row between them catches
    // paint that spills downwards. Forty of them need 120 rows, which fits the lowest screen.
    for (int width = 1; width <= 40; ++width, row += 3) {
        // An odd width always ends two columns past the last one: width 3 shows one pixel and
        // width 1 none. Even widths start at column 0 and are not clipped.
        const int left = width % 2 == 0 ? 0 : display.width() - width + 2;  // every other one clipped at the right
        display.fillBox(static_cast<float>(left), static_cast<float>(row), static_cast<float>(left + width - 1),
                        static_cast<float>(row + 1), width);
        reference.fill(left, row, left + width - 1, row + 1, width);
    }
    EXPECT_EQ(display.pixels(), reference.pixels);
}

struct MarkCase {
    float x, y;
    std::vector<PixelOffset> offsets;
    std::string macro;
};

// Marks near every edge, at coordinates that round, far off the screen and with
// strokes of every direction, so both the unclipped and the clipped path are met.
std::vector<MarkCase> markCases(float right, float bottom) {
    // The cases at the edges are worked out from the reach of these offsets. With "r2" the
    // furthest pixel is 10 + 2 = 12 columns out, so right - 12 just fits and right - 11 is one too
    // far. Changing an offset means working those cases out again.
    const std::vector<PixelOffset> tileMarks{{10, 2}, {2, 2}, {4, 7}, {7, 1}, {3, 1}, {8, 8}, {3, 10}};
    // With x at 100.5, offset 10 gives 110.5, which rounds to 110, but offset 7 gives 107.5, which
    // rounds to 108. Rounding the origin once and adding whole offsets would therefore paint wrong
    // columns.
    return {
        {100, 50, tileMarks, "u2"},
        {100, 50, tileMarks, "r2"},
        {100, 50, tileMarks, ""},
        {0, 0, tileMarks, "u2"},           // the up runs leave the top
        {right - 9, 50, tileMarks, "r2"},  // the right runs leave the right
        {-3, bottom - 9, tileMarks, "l3d4"},
        {100.5f, 50.5f, tileMarks, "u2"},  // rounds half to even per mark
        {32767, 40, tileMarks, "r2"},      // wraps on the way
        {200, 100, {{0, 0}, {-1, -1}}, "e3f3g3h3 u1d1l1r1"},
        {5, 5, {{0, 0}}, "l10"},
        {60, 60, {}, "u2"},
        // The last pixel exactly at each edge (tileMarks reach 2..10 across, 1..10 down),
        // and exactly one pixel past it.
        {right - 12, 50, tileMarks, "r2"},
        {right - 11, 50, tileMarks, "r2"},
        {0, 50, tileMarks, "l2"},
        {-1, 50, tileMarks, "l2"},
        {100, bottom - 12, tileMarks, "d2"},
        {100, bottom - 11, tileMarks, "d2"},
        {100, 0, tileMarks, "u1"},
        {100, -1, tileMarks, "u1"},
    };
}

TEST_P(ReferenceTest, MarksMatchPlotsFollowedByTheirMacroText) {
    for (const MarkCase& c : markCases(right, bottom)) {
        // New displays for each case keep one mismatch from failing the cases after it.
        Display fast;
        fast.setScreenMode(GetParam());
        Display plain;
        plain.setScreenMode(GetParam());
        std::vector<MacroStroke> strokes;
        // nextMacroStroke moves this position on through the text. The loop stops at the first
        // answer other than a stroke, be it the end or a bad letter, so the texts above have to be
        // well formed.
        std::size_t at = 0;
        MacroStroke stroke;
        while (nextMacroStroke(c.macro, at, stroke) == MacroStep::Stroke) strokes.push_back(stroke);

        fast.drawMarks(c.x, c.y, c.offsets, 12, strokes);
        // The plot puts the pen back for each mark, so strokes do not carry over to the next one,
        // and the pen ends after the last mark's strokes. With no offsets neither display draws,
        // and pen and colour must stay as the mode set them.
        for (const PixelOffset& offset : c.offsets) {
            plain.plot(c.x + static_cast<float>(offset.dx), c.y + static_cast<float>(offset.dy), 12);
            plain.drawMacro(c.macro);
        }
        EXPECT_EQ(fast.pixels(), plain.pixels()) << c.x << "," << c.y << " " << c.macro;
        EXPECT_EQ(fast.penX(), plain.penX()) << c.macro;
        EXPECT_EQ(fast.penY(), plain.penY()) << c.macro;
        EXPECT_EQ(fast.drawingColour(), plain.drawingColour()) << c.macro;
    }
}

TEST_P(ReferenceTest, MacroStrokesMatchAPixelPerStep) {
    struct StrokeCase {
        float x, y;
        std::string macro;
    };
    const std::vector<StrokeCase> cases{
        {10, 10, "r5u3l2d1e2f2g2h2"},
        {right - 2, 5, "r5u10"},
        {2, bottom - 1, "g4d3"},
        {-5, -5, "f20"},
        {right + 3, 20, "l6"},
        {50, 50, "d99999u99999"},
        {32767, 32767, "r3d3"},
        {-32768, 10, "l2r70000"},
        // Ending exactly at each edge, and exactly one pixel past it.
        {right - 5, 20, "r5"},
        {right - 5, 20, "r6"},
        {5, 30, "l5"},
        {5, 30, "l6"},
        {30, bottom - 4, "d4"},
        {30, bottom - 4, "d5"},
        {40, 4, "u4"},
        {40, 4, "u5"},
        {right - 3, bottom - 3, "f3"},
        {right - 3, bottom - 3, "f4"},
        {3, 3, "h3"},
        {3, 3, "h4"},
    };
    for (const StrokeCase& c : cases) {
        display.clearScreen();
        display.plot(c.x, c.y, 14);
        // Copied after the plot, so the starting pixel is already in it.
        ReferenceScreen reference(display);
        long x = display.penX(), y = display.penY();
        std::size_t at = 0;
        MacroStroke stroke;
        while (nextMacroStroke(c.macro, at, stroke) == MacroStep::Stroke) {
            // Runs up to and including the count, because a stroke paints its start as well as
            // every step.
            for (long step = 0; step <= stroke.count; ++step)
                reference.set(x + stroke.dx * step, y + stroke.dy * step, 14);
            // Only the end of a stroke wraps, not the steps inside it. In "l2r70000" from -32768
            // the pen first wraps to 32766, then goes to 102766 and wraps to -28306, without
            // crossing the screen on the way.
            x = wrapToInt16(x + stroke.dx * stroke.count);
            y = wrapToInt16(y + stroke.dy * stroke.count);
        }
        display.drawMacro(c.macro);
        EXPECT_EQ(display.pixels(), reference.pixels) << c.macro;
        EXPECT_EQ(display.penX(), x) << c.macro;
        EXPECT_EQ(display.penY(), y) << c.macro;
    }
}

// A saved picture put back, whole or in part, in every mode and from a picture of another
// size: the same pixels, pen and colour as plotting each of its pixels.
TEST_P(ReferenceTest, PlottedRectanglesMatchAPlotPerPixel) {
    struct RectangleCase {
        int pictureWidth, pictureHeight, left, top, right, bottom;
    };
    // A picture of 320 x 200 has nothing beyond column 319 or row 199, so of the rectangle from
    // 300, 190 to 330, 210 only that part is put back, even on a larger screen. In the last case
    // left exceeds right, and pen and colour must not move.
    const std::vector<RectangleCase> cases{
        {display.width(), display.height(), 0, 0, display.width() - 1, display.height() - 1},
        {display.width(), display.height(), 10, 20, 40, 25},
        {display.width(), display.height(), -3, -2, 5, 4},
        {display.width(), display.height(), display.width() - 4, 3, display.width() + 2, 6},
        {320, 200, 300, 190, 330, 210},                       // a picture smaller, or larger, than the screen
        {display.width(), display.height(), 30, 30, 20, 20},  // empty
    };
    for (const RectangleCase& c : cases) {
        std::vector<PaletteIndex> picture(static_cast<std::size_t>(c.pictureWidth) * c.pictureHeight);
        // 251 divides none of the screen widths, so neighbouring rows differ as well as
        // neighbouring columns, and a copy shifted by one row or column shows.
        for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<PaletteIndex>(i * 7 % 251);
        Display fast;
        fast.setScreenMode(GetParam());
        Display plain;
        plain.setScreenMode(GetParam());
        fast.plotRectangle(picture, c.pictureWidth, c.left, c.top, c.right, c.bottom);
        // The rectangle is cut to the picture before plotting, so the pen ends on the last pixel
        // really taken: for -3, -2 to 5, 4 that is column 5, row 4.
        for (int y = std::max(c.top, 0); y <= std::min(c.bottom, c.pictureHeight - 1); ++y) {
            for (int x = std::max(c.left, 0); x <= std::min(c.right, c.pictureWidth - 1); ++x) {
                // The index steps by the picture's width, which need not be the screen's.
                plain.plot(static_cast<float>(x), static_cast<float>(y),
                           picture[static_cast<std::size_t>(y) * c.pictureWidth + x]);
            }
        }
        EXPECT_EQ(fast.pixels(), plain.pixels()) << c.left << "," << c.top;
        EXPECT_EQ(fast.penX(), plain.penX()) << c.left << "," << c.top;
        EXPECT_EQ(fast.penY(), plain.penY()) << c.left << "," << c.top;
        EXPECT_EQ(fast.drawingColour(), plain.drawingColour()) << c.left << "," << c.top;
    }
}

TEST_P(ReferenceTest, GlyphRowsMatchTheirFontBits) {
    const ModeInfo& info = modeInfo(GetParam());
    const FontFace* face = fontFaceFor(info.cellHeight);
    // Stops the test here, since the face is dereferenced below.
    ASSERT_NE(face, nullptr);
    ReferenceScreen reference(display);
    // Colour 0 is included because its glyph must leave a blank cell, and the highest colour
    // because it sets every bit of the mask.
    const int colours[] = {info.colours - 1, 1, 0};
    int cell = 0;
    for (int code = FirstGlyphCode; code <= LastGlyphCode; ++code, ++cell) {
        // Cells fill a row from the left and then go on to the next. Rows and columns count from
        // 1, hence the column - 1 and row - 1 when the pixels are placed.
        const int row = 1 + cell / info.columns, column = 1 + cell % info.columns;
        const int colour = colours[cell % 3];
        display.setTextColour(colour);
        display.locate(row, column);
        display.printText(std::string(1, static_cast<char>(code)), false);
        // Glyphs lie one after another with one byte per pixel row, so the third glyph begins 2 *
        // height bytes in.
        const std::uint8_t* glyph = face->rows + static_cast<std::size_t>((code - FirstGlyphCode) * face->height);
        for (int y = 0; y < info.cellHeight; ++y) {
            for (int x = 0; x < GlyphWidth; ++x) {
                // The highest bit is the leftmost pixel.
                const bool ink = (glyph[y] & (0x80 >> x)) != 0;
                // Pixels without ink are set to 0, not skipped, because printing replaces the
                // whole cell.
                reference.set((column - 1) * info.cellWidth + x, (row - 1) * info.cellHeight + y, ink ? colour : 0);
            }
        }
    }
    EXPECT_EQ(display.pixels(), reference.pixels);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ReferenceTest, ::testing::ValuesIn(allModes()),
                         [](const ::testing::TestParamInfo<ScreenMode>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores and wants each one different.
                             return "Mode" + std::string(modeInfo(info.param).name);
                         });

TEST(CompiledMacro, HoldsTheStrokesOfItsText) {
    // Declared constexpr, so the text is parsed while compiling. The 3 is the number of strokes:
    // right three, up one by default and down one.
    constexpr CompiledMacro<3> macro{" R 3u D1"};
    ASSERT_EQ(macro.strokes().size(), 3u);
    EXPECT_EQ(macro.strokes()[0].dx, 1);
    EXPECT_EQ(macro.strokes()[0].count, 3);
    EXPECT_EQ(macro.strokes()[1].dy, -1);
    EXPECT_EQ(macro.strokes()[1].count, 1);
    EXPECT_EQ(macro.strokes()[2].dy, 1);
}

}  // namespace
}  // namespace wendle
