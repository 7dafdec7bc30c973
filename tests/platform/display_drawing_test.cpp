// Pixels, boxes, circles, drawing macros and read-back in the 320 x 200 mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <set>
#include <utility>

#include "platform/display.h"
#include "platform/program_end.h"
#include "support/expect_thrown.h"

namespace wendle {
namespace {

using Point = std::pair<int, int>;

// Each test gets a fresh display in the 320 x 200 mode, draws through its public calls and then
// reads the stored pixels, the pen and the drawing colour. Whole sets of points are compared, so a
// stray pixel fails a test as surely as a missing one.
class DrawingTest : public ::testing::Test {
protected:
    // A mode has to come first, since drawing without one is an illegal call.
    DrawingTest() { display.setScreenMode(ScreenMode::Mode320x200x256); }

    // Reads the row-major store directly, not through readPixel, and has no bounds check: x and y
    // must lie on the screen.
    int at(int x, int y) const { return display.pixels()[static_cast<std::size_t>(y * display.width() + x)]; }

    // Every pixel that is not 0, for drawings made on a cleared screen.
    std::set<Point> painted() const {
        // A set ignores painting order and pixels painted twice, so only the final shape counts.
        std::set<Point> points;
        for (int y = 0; y < display.height(); ++y) {
            for (int x = 0; x < display.width(); ++x) {
                if (at(x, y) != 0) points.insert({x, y});
            }
        }
        return points;
    }

    Display display;
};

TEST(ScreenCoordinate, RoundsHalfToEvenThenWrapsToSixteenBits) {
    struct Case {
        float value;
        int expected;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The rounded number then wraps
    // modulo 65536: 100000000 leaves 57600, which as a signed 16-bit number is 57600 - 65536 =
    // -7936.
    const Case cases[] = {
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {100.5f, 100},
        {101.5f, 102},
        {319.5f, 320},
        {318.5f, 318},
        {2.4f, 2},
        {-1.6f, -2},
        {32767, 32767},
        {32768, -32768},
        {65536, 0},
        {-32769, 32767},
        {100000000.0f, -7936},
        {100000008.0f, -7928},
        {-100000000.0f, 7936},
    };
    for (const Case& c : cases) EXPECT_EQ(toScreenCoordinate(c.value), c.expected) << c.value;
}

// Neither value has a whole number to round to. -32768 lies left of and above every screen, so
// such a coordinate paints nothing.
TEST(ScreenCoordinate, NonFiniteValuesLandOffTheScreen) {
    EXPECT_EQ(toScreenCoordinate(std::numeric_limits<float>::infinity()), -32768);
    EXPECT_EQ(toScreenCoordinate(std::numeric_limits<float>::quiet_NaN()), -32768);
}

TEST_F(DrawingTest, ReadPixelRoundsAndReportsOffScreenAsMinusOne) {
    // Each column of row 10 holds its own number modulo 256, so a read that rounds to the wrong
    // column shows up as a wrong colour.
    for (int x = 0; x < 320; ++x) display.plot(static_cast<float>(x), 10, x % 256);
    display.plot(100, 50, 100);
    display.plot(102, 50, 102);
    struct Case {
        float x, y;
        int expected;
    };
    // 319.5 rounds to 320, one past the last column, and reads as -1, while 318.5 rounds down to
    // 318 and reads 62. -0.5 rounds to column 0, which is still on the screen.
    const Case cases[] = {
        {-1, 0, -1},       {320, 0, -1},      {0, 200, -1},         {319.5f, 10, -1}, {318.5f, 10, 318 % 256},
        {100.5f, 50, 100}, {101.5f, 50, 102}, {319, 10, 319 % 256}, {0, 199, 0},      {-0.5f, 10, 0}};
    for (const Case& c : cases) EXPECT_EQ(display.readPixel(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(DrawingTest, ReadPixelLeavesPenAndColourAlone) {
    display.plot(30, 40, 7);
    display.readPixel(200, 100);
    // The off-screen read takes another way out, so it too must leave the pen alone.
    display.readPixel(-5, 500);
    EXPECT_EQ(display.penX(), 30);
    EXPECT_EQ(display.penY(), 40);
    EXPECT_EQ(display.drawingColour(), 7);
}

TEST_F(DrawingTest, PlotPaintsTheLowEightBitsOfItsColour) {
    struct Case {
        int colour;
        int painted;
    };
    // 300 - 256 = 44 and 369 - 256 = 113. -1 has all its low bits set, which gives 255.
    const Case cases[] = {{0, 0}, {4, 4}, {255, 255}, {256, 0}, {300, 44}, {369, 113}, {-1, 255}};
    for (const Case& c : cases) {
        display.plot(5, 5, c.colour);
        EXPECT_EQ(display.readPixel(5, 5), c.painted) << c.colour;
    }
}

TEST_F(DrawingTest, OffScreenPlotMovesThePenAndSetsTheColourOnly) {
    display.plot(400, 10, 4);
    EXPECT_EQ(display.penX(), 400);
    EXPECT_EQ(display.penY(), 10);
    EXPECT_EQ(display.drawingColour(), 4);
    // The macro starts from the pen that the plot left off the screen: two steps up take row 10 to
    // row 8, still at column 400, so nothing shows.
    display.drawMacro("u2");
    EXPECT_TRUE(painted().empty());
    EXPECT_EQ(display.penX(), 400);
    EXPECT_EQ(display.penY(), 8);
}

TEST_F(DrawingTest, FarAwayBoxesPaintNothing) {
    // The corners wrap to -7936 and -7928, both off the screen. The negated corners of the next
    // box wrap to 7936 and 7928, beyond the other edges.
    display.fillBox(100000000, 100000000, 100000010, 100000010, 15);
    display.fillBox(-100000000, -100000000, -100000010, -100000010, 15);
    display.drawBox(100000000, 100000000, 100000010, 100000010, 15);
    EXPECT_TRUE(painted().empty());
    EXPECT_EQ(display.penX(), -7928);  // 100000010 is the float 100000008
    EXPECT_EQ(display.penY(), -7928);
}

TEST_F(DrawingTest, FillBoxCoversBothCornersInEitherOrder) {
    display.fillBox(100, 50, 110, 60, 6);
    const std::set<Point> forward = painted();
    // Both corners are included, so the box is 11 by 11 pixels.
    EXPECT_EQ(forward.size(), 121u);
    EXPECT_TRUE(forward.count({100, 50}) && forward.count({110, 60}));
    display.clearScreen();
    display.fillBox(110, 60, 100, 50, 6);
    EXPECT_EQ(painted(), forward);
    // The pen ends on the second corner as given, here the upper left one, and not on the larger
    // corner.
    EXPECT_EQ(display.penX(), 100);
    EXPECT_EQ(display.penY(), 50);
    EXPECT_EQ(display.drawingColour(), 6);
}

TEST_F(DrawingTest, FillBoxIsClippedAtTheScreenEdges) {
    display.fillBox(-5, -5, 2, 1, 9);
    display.fillBox(318, 198, 400, 300, 9);
    // The first box keeps columns 0 to 2 and rows 0 to 1, the second columns 318 to 319 and rows
    // 198 to 199. They do not overlap, so the counts add up.
    EXPECT_EQ(painted().size(), 3u * 2u + 2u * 2u);
    EXPECT_EQ(at(319, 199), 9);
    EXPECT_EQ(at(0, 0), 9);
}

TEST_F(DrawingTest, DrawBoxPaintsTheOutlineWithBothCorners) {
    for (const auto& [x1, y1, x2, y2] :
         {std::array{10, 20, 14, 23}, std::array{14, 23, 10, 20}, std::array{14, 20, 10, 23}}) {
        display.clearScreen();
        display.drawBox(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                        3);
        // The four corners belong to a row and a column at once. The set keeps them once, leaving
        // 5 + 5 + 4 + 4 - 4 = 14 points in whichever order the corners were given.
        std::set<Point> expected;
        for (int x = 10; x <= 14; ++x) expected.insert({{x, 20}, {x, 23}});
        for (int y = 20; y <= 23; ++y) expected.insert({{10, y}, {14, y}});
        EXPECT_EQ(painted(), expected) << x1 << "," << y1;
        EXPECT_EQ(display.penX(), x2);
        EXPECT_EQ(display.penY(), y2);
    }
}

// Edges that fall on each other must neither vanish nor grow: 5 to 9 is five pixels, and equal
// corners still paint one.
TEST_F(DrawingTest, DegenerateBoxesAreLinesOrOnePixel) {
    display.drawBox(5, 5, 5, 9, 1);
    EXPECT_EQ(painted().size(), 5u);
    display.clearScreen();
    display.drawBox(5, 5, 9, 5, 1);
    EXPECT_EQ(painted().size(), 5u);
    display.clearScreen();
    display.drawBox(5, 5, 5, 5, 1);
    EXPECT_EQ(painted(), (std::set<Point>{{5, 5}}));
}

TEST_F(DrawingTest, DrawBoxIsClippedEdgeByEdge) {
    display.drawBox(-10, 195, 5, 250, 2);
    // The left edge at -10 and the bottom edge at 250 are dropped, not pulled in to the screen's
    // border. What remains is the right edge down to row 199 and the top edge from column 0.
    std::set<Point> expected;
    for (int y = 195; y <= 199; ++y) expected.insert({5, y});
    for (int x = 0; x <= 5; ++x) expected.insert({x, 195});
    EXPECT_EQ(painted(), expected);
}

// Turns offsets from a centre into screen points, so that one shape can be stated for any centre.
// It does no clipping: a caller near an edge leaves out the offsets that fall outside.
std::set<Point> ring(int cx, int cy, std::initializer_list<Point> offsets) {
    std::set<Point> points;
    for (const auto& [dx, dy] : offsets) points.insert({cx + dx, cy + dy});
    return points;
}

TEST_F(DrawingTest, SmallCirclesPaintTheirExactPixelSets) {
    const std::set<Point> single = ring(50, 50, {{0, 0}});
    const std::set<Point> cross = ring(50, 50, {{1, 0}, {-1, 0}, {0, 1}, {0, -1}});
    const std::set<Point> twelve = ring(
        50, 50,
        {{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {-1, 2}, {1, -2}, {-1, -2}});
    struct Case {
        float radius;
        const std::set<Point>* expected;
    };
    // A radius is rounded half to even before drawing: 0.5 becomes 0 and paints the single pixel,
    // while 1.5 and 2.5 both become 2 and give the same twelve points.
    const Case cases[] = {{0, &single}, {0.5f, &single}, {1, &cross}, {1.5f, &twelve}, {2, &twelve}, {2.5f, &twelve}};
    for (const Case& c : cases) {
        display.clearScreen();
        display.drawCircle(50, 50, c.radius, 14);
        EXPECT_EQ(painted(), *c.expected) << c.radius;
        EXPECT_EQ(display.penX(), 50);
        EXPECT_EQ(display.penY(), 50);
        EXPECT_EQ(display.drawingColour(), 14);
    }
}

TEST_F(DrawingTest, CircleAtTheRightEdgeIsClipped) {
    display.drawCircle(319, 100, 2, 5);
    // These are the twelve points of radius 2 without the five whose column would be 320 or 321.
    EXPECT_EQ(painted(), ring(319, 100, {{-2, 0}, {0, 2}, {0, -2}, {-2, 1}, {-2, -1}, {-1, 2}, {-1, -2}}));
}

TEST_F(DrawingTest, CircleIsSquashedByTheModeAspect) {
    display.drawCircle(100, 100, 10, 1);
    // 213/256 of 10 rounds to 8: the ring reaches 8 rows up and down but 10 columns across.
    EXPECT_EQ(at(110, 100), 1);
    EXPECT_EQ(at(100, 92), 1);
    EXPECT_EQ(at(100, 108), 1);
    EXPECT_EQ(at(100, 90), 0);
    // Changing to another mode also clears the screen, so the pixel tested below can only come
    // from the new circle. Here the ring reaches a full 10 rows up, since the squash belongs to
    // the mode and not to the circle.
    display.setScreenMode(ScreenMode::Mode640x480x16);
    display.drawCircle(100, 100, 10, 1);
    EXPECT_EQ(at(100, 90), 1);
}

TEST_F(DrawingTest, NegativeCircleRadiusIsAnIllegalCall) {
    EXPECT_TRUE(testing::failsWith([&] { display.drawCircle(10, 10, -3, 1); }, "Illegal function call", "drawCircle"));
}

TEST_F(DrawingTest, TileMarkStrokesPaintFromThePen) {
    display.plot(50, 60, 192);
    // The count is a number of steps, not of pixels: the stroke paints its starting pixel and two
    // more, in the colour the plot set.
    display.drawMacro("u2");
    EXPECT_EQ(painted(), (std::set<Point>{{50, 60}, {50, 59}, {50, 58}}));
    EXPECT_EQ(at(50, 58), 192);
    EXPECT_EQ(display.penY(), 58);
    display.clearScreen();
    display.plot(50, 60, 12);
    display.drawMacro("r2");
    EXPECT_EQ(painted(), (std::set<Point>{{50, 60}, {51, 60}, {52, 60}}));
    EXPECT_EQ(at(52, 60), 12);
    EXPECT_EQ(display.penX(), 52);
}

TEST_F(DrawingTest, MacroLettersInEitherCaseWithBlanksAndDefaultCounts) {
    display.plot(10, 10, 7);
    // Blanks may stand between a letter and its count, and a missing count means 1. The pen goes
    // from column 10 to 13, up to row 9, back down to row 10 and left to column 12, where it
    // paints over a pixel it already set.
    display.drawMacro(" R 3u D1 l");
    EXPECT_EQ(painted(), (std::set<Point>{{10, 10}, {11, 10}, {12, 10}, {13, 10}, {13, 9}}));
    EXPECT_EQ(display.penX(), 12);
    EXPECT_EQ(display.penY(), 10);
}

TEST_F(DrawingTest, MacroStrokesAreClippedButThePenReachesTheirEnd) {
    display.plot(318, 5, 8);
    // Only painting is clipped. The pen still goes 318 + 5 = 323, and the second stroke starts
    // from there, so its ten steps up to row -5 stay off the screen and paint nothing.
    display.drawMacro("r5u10");
    EXPECT_EQ(painted(), (std::set<Point>{{318, 5}, {319, 5}}));
    EXPECT_EQ(display.penX(), 323);
    EXPECT_EQ(display.penY(), -5);
}

// One good stroke before the bad letter does not save the macro: the call still throws.
TEST_F(DrawingTest, UnknownMacroCommandIsAnIllegalCall) { EXPECT_THROW(display.drawMacro("u2x"), FatalError); }

TEST(DisplayModes, SwitchingModeResetsEverything) {
    Display display;
    display.setScreenMode(ScreenMode::Mode320x200x256);
    display.fillBox(0, 0, 319, 199, 4);
    // The text colour and cursor are moved off their starting values first, or the checks after
    // the switch could not tell a reset from no change.
    display.setTextColour(2);
    display.locate(5, 7);
    display.setScreenMode(ScreenMode::Mode640x350x16);
    EXPECT_EQ(display.width(), 640);
    EXPECT_EQ(display.height(), 350);
    EXPECT_EQ(display.pixels().size(), 640u * 350u);
    EXPECT_EQ(std::count(display.pixels().begin(), display.pixels().end(), 0), 640 * 350);
    EXPECT_EQ(display.textColour(), 15);
    EXPECT_EQ(display.drawingColour(), 15);
    EXPECT_EQ(display.cursorRow(), 1);
    EXPECT_EQ(display.cursorColumn(), 1);
    EXPECT_FALSE(display.wrapPending());
    // The pen starts in the middle of the new screen, half of 640 and half of 350.
    EXPECT_EQ(display.penX(), 320);
    EXPECT_EQ(display.penY(), 175);
}

TEST(DisplayModes, SettingTheCurrentModeKeepsEverything) {
    Display display;
    display.setScreenMode(ScreenMode::Mode320x200x256);
    display.plot(7, 8, 33);
    display.setTextColour(2);
    display.locate(22, 40);
    // Printing in the last column without a line end leaves the wrap pending and the cursor on row
    // 22. That is the most fragile state to keep, so it is set up before the mode is repeated.
    display.printText("x", false);
    const std::vector<PaletteIndex> pixels = display.pixels();
    const std::uint64_t revision = display.revision();
    display.setScreenMode(ScreenMode::Mode320x200x256);
    EXPECT_EQ(display.pixels(), pixels);
    EXPECT_EQ(display.textColour(), 2);
    EXPECT_EQ(display.cursorRow(), 22);
    EXPECT_TRUE(display.wrapPending());
    EXPECT_EQ(display.penX(), 7);
    EXPECT_EQ(display.penY(), 8);
    EXPECT_EQ(display.drawingColour(), 33);
    EXPECT_EQ(display.revision(), revision);
}

TEST(DisplayModes, ClearScreenResetsPixelsCursorPenAndDrawingColour) {
    Display display;
    display.setScreenMode(ScreenMode::Mode320x200x256);
    display.fillBox(0, 0, 319, 199, 4);
    display.setTextColour(9);
    display.locate(10, 10);
    const std::uint64_t revision = display.revision();
    display.clearScreen();
    EXPECT_EQ(std::count(display.pixels().begin(), display.pixels().end(), 0), 320 * 200);
    EXPECT_EQ(display.cursorRow(), 1);
    EXPECT_EQ(display.cursorColumn(), 1);
    EXPECT_EQ(display.penX(), 160);
    EXPECT_EQ(display.penY(), 100);
    // Clearing sets the drawing colour back to the current text colour, here 9 in place of the
    // box's 4. The text colour itself survives, unlike at a mode change.
    EXPECT_EQ(display.drawingColour(), 9);
    EXPECT_EQ(display.textColour(), 9);
    EXPECT_GT(display.revision(), revision);
}

TEST(DisplayModes, SixteenColourModesPaintTheLowFourBits) {
    Display display;
    display.setScreenMode(ScreenMode::Mode640x480x16);
    // Only four bits are kept: 18 is 16 + 2 and paints 2, and -1 paints 15.
    display.plot(1, 1, 18);
    display.plot(2, 1, -1);
    EXPECT_EQ(display.readPixel(1, 1), 2);
    EXPECT_EQ(display.readPixel(2, 1), 15);
    EXPECT_EQ(display.readPixel(640, 1), -1);
}

TEST(DisplayModes, EveryOperationBeforeAModeIsAnIllegalCall) {
    Display display;
    EXPECT_EQ(display.width(), 0);
    EXPECT_FALSE(display.mode());
    // Each lambda has a type of its own, so std::function is what lets them share one array. A new
    // drawing or text call that needs a mode belongs in this list.
    const std::function<void()> calls[] = {
        [&] { display.clearScreen(); },          [&] { display.plot(1, 1, 1); },
        [&] { display.drawBox(1, 1, 2, 2, 1); }, [&] { display.fillBox(1, 1, 2, 2, 1); },
        [&] { display.drawCircle(5, 5, 1, 1); }, [&] { display.drawMacro("u2"); },
        [&] { display.readPixel(1, 1); },        [&] { display.setTextColour(1); },
        [&] { display.locate(1, 1); },           [&] { display.printText("a", true); },
        [&] { display.printNumber(1); },
    };
    for (const auto& call : calls) {
        try {
            call();
            // This records the failure without throwing, so the remaining calls are still tried.
            ADD_FAILURE() << "no error";
        } catch (const FatalError& error) {
            EXPECT_EQ(error.message(), "Illegal function call");
            EXPECT_FALSE(error.where().empty());
        }
    }
}

// Each painting operation on a fresh screen changes pixels, so the revision grows. Text
// and points again over themselves change nothing, and the revision says so: a prompt
// printed again before every poll must not keep a host awake. (Boxes, circles and
// marks may count a repeat as a change; only a missed change would be a fault.)
TEST(DisplayModes, RevisionGrowsWithChangedPixels) {
    // The parsed form of "u2": no step across, one row up, twice. Being static, it can be used by
    // the lambdas below without a capture.
    static constexpr std::array<MacroStroke, 1> UpTwo{{{0, -1, 2}}};
    // The second offset reaches 3 columns right, so marks at column 318 go to 321 and must be
    // clipped, while those at column 40 fit.
    static constexpr std::array<PixelOffset, 2> Marks{{{0, 0}, {3, 1}}};
    struct Case {
        const char* name;
        std::function<void(Display&)> paint;
        bool exact = false;      // a repeat over the same pixels is known to change nothing
        bool paints = true;      // on a fresh screen
        bool repeatSame = true;  // the second call leaves the pixels as the first did
    };
    const Case cases[] = {
        {"plot", [](Display& d) { d.plot(1, 1, 1); }, true},
        {"plot off the screen", [](Display& d) { d.plot(-5, 1, 1); }, true, false},
        {"drawBox", [](Display& d) { d.drawBox(1, 1, 9, 7, 1); }},
        {"fillBox", [](Display& d) { d.fillBox(1, 1, 30, 20, 1); }},
        {"drawCircle", [](Display& d) { d.drawCircle(50, 50, 9, 1); }},
        {"drawMacro text",
         [](Display& d) {
             // The macro moves the pen, so each call plots first; otherwise the repeat would start
             // elsewhere and paint other pixels.
             d.plot(20, 20, 3);
             d.drawMacro("r5 d4");
         }},
        {"drawMacro parsed",
         [](Display& d) {
             d.plot(20, 20, 6);
             d.drawMacro(UpTwo);
         }},
        {"drawMarks inside", [&](Display& d) { d.drawMarks(40, 40, Marks, 5, UpTwo); }},
        {"drawMarks clipped", [&](Display& d) { d.drawMarks(318, 40, Marks, 5, UpTwo); }},
        {"printText",
         [](Display& d) {
             d.locate(1, 1);
             d.printText("Play Ultra Hard? Y/N", true);
         },
         true},
        {"printNumber",
         [](Display& d) {
             d.locate(3, 3);
             d.printNumber(-12.5f);
         },
         true},
        {"printText scrolling",
         [](Display& d) {
             // Ending the line on row 24 scrolls the screen. The second call also moves up what
             // the first one printed, so the pixels differ and the revision must grow again.
             d.locate(24, 1);
             d.printText("x", true);
         },
         true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Display display;
        display.setScreenMode(ScreenMode::Mode320x200x256);
        // Taken after the mode is set, because setting the mode raises the revision itself.
        const std::uint64_t fresh = display.revision();
        c.paint(display);
        EXPECT_EQ(display.revision() > fresh, c.paints);
        const std::uint64_t once = display.revision();
        const std::vector<PaletteIndex> pixels = display.pixels();
        c.paint(display);
        EXPECT_EQ(display.pixels() == pixels, c.repeatSame);
        if (!c.repeatSame) {
            EXPECT_GT(display.revision(), once);
        } else if (c.exact) {
            // Rows not marked exact get no check here: they may count an unchanged repeat as a
            // change, which costs a host a redraw but loses nothing.
            EXPECT_EQ(display.revision(), once);
        }
    }
}

TEST(DisplayModes, RevisionFollowsModeClearsAndNewColours) {
    Display display;
    std::uint64_t last = display.revision();
    // Compares with the previous reading and then moves it on, so each call judges only the steps
    // since the one before. Leaving out a call would blend two steps into one answer.
    const auto grows = [&](bool expected, const char* what) {
        EXPECT_EQ(display.revision() > last, expected) << what;
        last = display.revision();
    };
    display.setScreenMode(ScreenMode::Mode320x200x256);
    grows(true, "the first mode");
    display.clearScreen();
    grows(false, "clearing a clear screen");
    display.fillBox(10, 10, 20, 20, 4);
    grows(true, "a box");
    display.fillBox(10, 10, 20, 20, 5);
    grows(true, "the box in another colour");
    // (20, 20) is a corner of the box just filled, so it already holds colour 5.
    display.plot(20, 20, 5);
    grows(false, "a point in the colour it has");
    display.plot(20, 20, 6);
    grows(true, "a point in another colour");
    display.clearScreen();
    grows(true, "clearing a painted screen");
    display.setScreenMode(ScreenMode::Mode640x350x16);
    grows(true, "another mode");
    display.setScreenMode(ScreenMode::Mode640x350x16);
    grows(false, "the same mode again");
}

}  // namespace
}  // namespace wendle
