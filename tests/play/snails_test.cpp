// The snails' float steps, their two tests and their boxes.
#include "play/snails.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "levels/run_state.h"
#include "platform/display.h"

namespace wendle {
namespace {

// Steps the snails with moveSnails and asks checkSnails whether the run is over, comparing floats
// exactly because the results depend on how steps of 0.1 round. Each test starts from this state,
// with the chaser parked far away and the racer at (130, 55) short of the pellet, and overrides
// what it needs. The chaser heads for the figure but is tested against the tile cursor; the racer
// is tested against the pellet.
RunState raceStart() {
    RunState run;
    run.figureX = 100;
    run.figureY = 52;
    run.pelletX = 210;
    run.pelletY = 140;
    // Floats near 100000000 lie 8 apart, so a step of 0.1 rounds away and a parked snail stays
    // put.
    run.chaserX = run.chaserY = 100000000;
    run.racerX = 130;
    run.racerY = 55;
    run.tileX = 100;
    run.tileY = 150;
    return run;
}

TEST(Snails, RacerWinsInFrame851) {
    RunState run = raceStart();
    int arrivedX = 0;
    int firstYAbove = 0;
    for (int frame = 1; frame <= 900; ++frame) {
        moveSnails(run);
        // The value is 210 + 5/1024, which a float holds exactly, so == is reliable. Rounding over
        // 800 steps of 0.1 from 130 leaves x just past the pellet's 210.
        if (arrivedX == 0 && run.racerX == 210.0048828125f) arrivedX = frame;
        if (arrivedX != 0) {
            ASSERT_EQ(run.racerX, 210.0048828125f) << frame;
        }
        // The racer has 85 to go in y but only 80 in x, so y decides the winning frame: 850 steps
        // are not yet above 140, the next one is.
        if (firstYAbove == 0 && run.racerY > 140) firstYAbove = frame;
        if (checkSnails(run)) {
            EXPECT_EQ(frame, 851);
            EXPECT_EQ(checkSnails(run), LevelOutcome::LostRace);
            break;
        }
    }
    EXPECT_EQ(arrivedX, 800);
    EXPECT_EQ(firstYAbove, 851);
}

TEST(Snails, ParkedSnailsNeverMove) {
    RunState run = raceStart();
    // Parked on the negative side, because the racer wins by being beyond the pellet on both axes
    // and a large positive place would count as that.
    run.racerX = run.racerY = -100000000;
    for (int frame = 0; frame < 5000; ++frame) {
        run.figureX = static_cast<float>(frame % 300);
        run.figureY = static_cast<float>(frame % 190);
        moveSnails(run);
        ASSERT_EQ(checkSnails(run), std::nullopt);
    }
    EXPECT_EQ(run.chaserX, 100000000);
    EXPECT_EQ(run.chaserY, 100000000);
    EXPECT_EQ(run.racerX, -100000000);
    EXPECT_EQ(run.racerY, -100000000);
}

TEST(Snails, ChaserStepsUpAndLeftTowardsTheFigure) {
    RunState run = raceStart();
    run.chaserX = 150;
    run.chaserY = 105;
    moveSnails(run);
    EXPECT_EQ(run.chaserX, 150 - 0.1f);
    EXPECT_EQ(run.chaserY, 105 - 0.1f);
    moveSnails(run);
    // Subtracted twice, as the code steps, since each subtraction rounds; 150 - 0.2f need not give
    // the same float.
    EXPECT_EQ(run.chaserX, (150 - 0.1f) - 0.1f);
}

TEST(Snails, CoordinateOnItsTargetStaysThere) {
    RunState run = raceStart();
    run.chaserX = 100;
    run.chaserY = 60;
    moveSnails(run);
    EXPECT_EQ(run.chaserX, 100);
    EXPECT_EQ(run.chaserY, 60 - 0.1f);
}

// A hit needs each coordinate in the half-open range from the tile cursor to one beyond it: with
// the cursor at (100, 150), x = 100.99 hits, while 101 and 99.99 miss. The figure stands at y = 52
// throughout, so its own place plays no part.
TEST(Snails, ChaserTestUsesTheTileCursor) {
    struct CursorCase {
        float x, y;
        bool dies;
    };
    const std::vector<CursorCase> cases{{100, 150, true},  {100.99f, 150.99f, true}, {101, 150, false},
                                        {100, 151, false}, {99.99f, 150, false},     {100.5f, 149.99f, false}};
    for (const CursorCase& c : cases) {
        RunState run = raceStart();
        run.racerX = run.racerY = -100000000;
        run.chaserX = c.x;
        run.chaserY = c.y;
        EXPECT_EQ(checkSnails(run), c.dies ? std::optional(LevelOutcome::Died) : std::nullopt) << c.x << "," << c.y;
    }
}

TEST(Snails, RacerTestIsStrictOnBothAxes) {
    RunState run = raceStart();
    run.racerX = 210;
    run.racerY = 141;
    EXPECT_EQ(checkSnails(run), std::nullopt);
    run.racerX = 210.1f;
    run.racerY = 140;
    EXPECT_EQ(checkSnails(run), std::nullopt);
    run.racerY = 140.1f;
    EXPECT_EQ(checkSnails(run), LevelOutcome::LostRace);
}

TEST(Snails, DrawsChaserRedAndRacerBrownAndParkedOnesNowhere) {
    Display display;
    display.setScreenMode(ScreenMode::Mode320x200x256);
    RunState run = raceStart();
    run.chaserX = run.chaserY = 100000000;
    run.racerX = run.racerY = -100000000;
    drawSnails(display, run);
    EXPECT_EQ(display.pixels(), std::vector<PaletteIndex>(320 * 200, 0));
    run.chaserX = 150;
    run.chaserY = 105;
    run.racerX = 130;
    run.racerY = 55;
    drawSnails(display, run);
    EXPECT_EQ(display.readPixel(150, 105), 4);
    // Boxes include both corners, 11 pixels a side: x runs from 150 to 160, and 161 is still
    // background.
    EXPECT_EQ(display.readPixel(160, 115), 4);
    EXPECT_EQ(display.readPixel(161, 115), 0);
    EXPECT_EQ(display.readPixel(130, 55), 6);
    EXPECT_EQ(display.readPixel(140, 65), 6);
}

}  // namespace
}  // namespace wendle
