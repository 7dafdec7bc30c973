// The outcome probe per direction and colour, the pellet's box test and the water slide.
#include "play/colour_probes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "levels/run_state.h"
#include "platform/display.h"

namespace wendle {
namespace {

// Paints single pixels near the figure on a neutral screen and checks what the two probes make of
// them. checkOutcome tests the pellet's box first and then one pixel chosen by the direction, and
// returns an outcome or nothing. slideOnWater reads a pixel of its own and moves the figure along
// its facing direction. Both work on the display and run state that the fixture sets up.
constexpr int Neutral = 2;  // grass green: means nothing to either probe

// Built anew for each test. The figure starts at (150, 100), well outside the pellet's box near
// (210, 140), so the painted colour alone decides until a test moves the figure.
class ProbeTest : public ::testing::Test {
protected:
    ProbeTest() {
        display.setScreenMode(ScreenMode::Mode320x200x256);
        display.fillBox(0, 0, 319, 199, Neutral);
        run.figureX = 150;
        run.figureY = 100;
        run.pelletX = 210;
        run.pelletY = 140;
    }

    Display display;
    RunState run;
};

struct ProbeCase {
    float direction;
    float dx;  // the painted pixel, relative to the figure's corner
    float dy;
    int colour;
    std::optional<LevelOutcome> outcome;
};

constexpr auto Died = LevelOutcome::Died;
constexpr auto Completed = LevelOutcome::Completed;

// Each direction has rows for its own pixel and rows that paint a fatal colour just beside it,
// which must give nothing. With the figure at (150, 100) facing right, the deciding pixel is (161,
// 102); colour 4 at (160, 102) or (162, 102) is ignored.
const std::vector<ProbeCase> ProbeCases{
    // right: only (x + 11, y + 2) decides
    {1, 11, 2, 3, Completed},
    {1, 11, 2, 0, Died},
    {1, 11, 2, 15, Died},
    {1, 11, 2, 4, Died},
    {1, 11, 2, 12, Died},
    {1, 11, 2, 1, std::nullopt},
    {1, 11, 2, 9, std::nullopt},
    {1, 11, 2, 6, std::nullopt},
    {1, 11, 0, 4, std::nullopt},
    {1, 10, 2, 4, std::nullopt},
    {1, 12, 2, 4, std::nullopt},
    // left: (x - 1, y)
    {4, -1, 0, 3, Completed},
    {4, -1, 0, 0, Died},
    {4, -1, 0, 15, Died},
    {4, -1, 0, 12, Died},
    {4, -1, 2, 4, std::nullopt},
    // down: (x, y + 11)
    {3, 0, 11, 3, Completed},
    {3, 0, 11, 0, Died},
    {3, 0, 11, 15, Died},
    {3, 0, 11, 4, Died},
    {3, 5, 11, 4, std::nullopt},
    // up: (x, y - 1); black, white and turquoise mean nothing
    {2, 0, -1, 3, std::nullopt},
    {2, 0, -1, 0, std::nullopt},
    {2, 0, -1, 15, std::nullopt},
    {2, 0, -1, 4, Died},
    {2, 0, -1, 12, Died},
    {2, 0, -2, 4, std::nullopt},
};

TEST_F(ProbeTest, EachDirectionReadsItsOnePixel) {
    for (const ProbeCase& c : ProbeCases) {
        // Wipes the previous case's pixel. Otherwise colour 12 left at (149, 100) by one
        // left-facing row would still kill in the next, which paints (149, 102) and expects
        // nothing.
        display.fillBox(0, 0, 319, 199, Neutral);
        run.direction = c.direction;
        display.plot(run.figureX + c.dx, run.figureY + c.dy, c.colour);
        EXPECT_EQ(checkOutcome(display, run), c.outcome)
            << "direction " << c.direction << " pixel " << c.dx << "," << c.dy << " colour " << c.colour;
    }
}

TEST_F(ProbeTest, ProbePointsRoundHalfToEven) {
    run.direction = 1;
    run.figureX = 99.5f;  // the probe at 110.5 reads x = 110
    display.plot(110, 102, 4);
    EXPECT_EQ(checkOutcome(display, run), Died);
    // The same check the other way round: with 110 neutral again, a fatal colour at 111, where
    // rounding halves up would look, must go unread.
    display.plot(110, 102, Neutral);
    display.plot(111, 102, 4);
    EXPECT_EQ(checkOutcome(display, run), std::nullopt);
}

TEST_F(ProbeTest, PelletBoxIsStrictOnEverySide) {
    struct BoxCase {
        float x, y;
        bool inside;
    };
    // With the pellet at (210, 140) the figure's corner must satisfy 210 < x < 221 and 140 < y <
    // 151. The last four cases each lie exactly on one edge.
    const std::vector<BoxCase> cases{{210.5f, 140.5f, true}, {220.9f, 150.9f, true}, {210, 145, false},
                                     {221, 145, false},      {215, 140, false},      {215, 151, false}};
    // The box does not depend on the facing direction. The screen is neutral throughout, so
    // Completed can come only from the box.
    for (float direction : {1.0f, 2.0f, 3.0f, 4.0f}) {
        run.direction = direction;
        for (const BoxCase& c : cases) {
            run.figureX = c.x;
            run.figureY = c.y;
            EXPECT_EQ(checkOutcome(display, run), c.inside ? std::optional(Completed) : std::nullopt)
                << c.x << "," << c.y << " facing " << direction;
        }
    }
}

TEST_F(ProbeTest, PelletBoxComesBeforeTheColour) {
    run.direction = 1;
    run.figureX = 212;
    run.figureY = 142;
    // Facing right from (212, 142), the probe reads exactly this pixel, and colour 4 alone would
    // mean Died.
    display.plot(223, 144, 4);
    EXPECT_EQ(checkOutcome(display, run), Completed);
}

TEST_F(ProbeTest, OffTheScreenNothingHappens) {
    run.direction = 1;
    // The probe falls at x = 341, past the last column, 319.
    run.figureX = 330;
    EXPECT_EQ(checkOutcome(display, run), std::nullopt);
    run.direction = 2;
    run.figureX = 150;
    // Facing up from the top row puts the probe at y = -1.
    run.figureY = 0;
    EXPECT_EQ(checkOutcome(display, run), std::nullopt);
}

struct SlideCase {
    const char* name;
    float direction;
    float x, y;        // the figure's start, chosen so one 0.09 step moves the probe a pixel on
    int firstColour;   // at the probe's pixel before any step
    int secondColour;  // at the next pixel in the facing direction
    int steps;         // 0.09 steps taken
};

// Blue (1) gives one step, after which the probe looks again and light blue (9) gives a second.
// Light blue at the start gives one step only, as does blue followed by blue. Facing right from
// 99.45, the probe at 110.45 reads column 110; one step takes it to 110.54, which reads column
// 111.
const std::vector<SlideCase> SlideCases{
    {"right blue then light blue", 1, 99.45f, 52, 1, 9, 2},
    {"right blue then grass", 1, 99.45f, 52, 1, 2, 1},
    {"right blue then blue", 1, 99.45f, 52, 1, 1, 1},
    {"right light blue first", 1, 99.45f, 52, 9, 9, 1},
    {"right border", 1, 99.45f, 52, 8, 9, 0},
    {"left blue then light blue", 4, 150.54f, 100, 1, 9, 2},
    {"down blue then light blue", 3, 100, 99.45f, 1, 9, 2},
    {"up blue then light blue", 2, 100, 100.54f, 1, 9, 2},
    {"up light red", 2, 100, 100.54f, 12, 9, 0},
};

// Adds the step one at a time in float, because the results are compared for exact equality and
// adding 0.18 at once could round differently. Directions 1 and 3 raise the coordinate, 2 and 4
// lower it.
void advance(float& position, float direction, int steps) {
    const float step = (direction == 1 || direction == 3) ? 0.09f : -0.09f;
    for (int i = 0; i < steps; ++i) position = position + step;
}

TEST_F(ProbeTest, WaterSlidesOneOrTwoStepsOf009) {
    for (const SlideCase& c : SlideCases) {
        display.fillBox(0, 0, 319, 199, Neutral);
        run.direction = c.direction;
        run.figureX = c.x;
        run.figureY = c.y;
        // Taken before the slide, since the figure's move shifts the probe.
        const ProbePoint first = waterProbe(run);
        const float ahead = (c.direction == 1 || c.direction == 3) ? 1.0f : -1.0f;
        const bool horizontal = c.direction == 1 || c.direction == 4;
        display.plot(first.x, first.y, c.firstColour);
        display.plot(horizontal ? first.x + ahead : first.x, horizontal ? first.y : first.y + ahead, c.secondColour);
        float expectedX = c.x, expectedY = c.y;
        advance(horizontal ? expectedX : expectedY, c.direction, c.steps);
        slideOnWater(display, run);
        EXPECT_EQ(run.figureX, expectedX) << c.name;
        EXPECT_EQ(run.figureY, expectedY) << c.name;
        EXPECT_EQ(run.direction, c.direction) << c.name;
    }
}

TEST_F(ProbeTest, FacingRightWaterReadsTheTopRowAndOutcomeTheThirdRow) {
    run.direction = 1;
    run.figureX = 100;
    run.figureY = 52;
    display.plot(111, 52, 1);
    // Two rows below the water pixel in the same column: each probe must find its own colour and
    // ignore the other's.
    display.plot(111, 54, 4);
    EXPECT_EQ(checkOutcome(display, run), Died);
    slideOnWater(display, run);
    // One step only: the probe at 111.09 still reads column 111, which is blue and not light blue.
    EXPECT_EQ(run.figureX, 100 + 0.09f);
}

TEST_F(ProbeTest, ProbesChangeNothing) {
    run.direction = 3;
    const RunState before = run;
    // Puts a fatal colour under the downward probe, so the call being checked is one that finds an
    // outcome.
    display.plot(run.figureX, run.figureY + 11, 4);
    const std::vector<PaletteIndex> screen = display.pixels();
    checkOutcome(display, run);
    EXPECT_EQ(display.pixels(), screen);
    EXPECT_EQ(run.figureX, before.figureX);
    EXPECT_EQ(run.figureY, before.figureY);
}

}  // namespace
}  // namespace wendle
