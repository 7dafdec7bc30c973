// Snails step a tenth of a pixel per axis per frame. A parked snail sits at a
// magnitude where that step does not change the float, so it never moves.
#include "play/snails.h"

#include "levels/run_state.h"
#include "platform/display.h"
#include "platform/random_numbers.h"
#include "platform/palette_colours.h"

namespace wendle {

namespace {

constexpr float SnailStep = 0.1f;
constexpr float SnailExtent = 10;
constexpr int ChaserColour = palette::Red;
constexpr int RacerColour = palette::Brown;

// Both comparisons run every frame, the second on the value the first left, so a
// coordinate that overshoots from above is stepped straight back.
void stepTowards(float& position, float target) {
    if (position > target) position = position - SnailStep;
    if (position < target) position = position + SnailStep;
}

void drawSnail(Display& display, float x, float y, int colour) {
    display.fillBox(x, y, x + SnailExtent, y + SnailExtent, colour);
}

}  // namespace

void moveSnails(RunState& run) {
    stepTowards(run.chaserX, run.figureX);
    stepTowards(run.chaserY, run.figureY);
    stepTowards(run.racerX, run.pelletX);
    stepTowards(run.racerY, run.pelletY);
}

std::optional<LevelOutcome> checkSnails(const RunState& run) {
    if (run.racerX > run.pelletX && run.racerY > run.pelletY) return LevelOutcome::LostRace;
    // The chaser is tested against the tile cursor, which the renderer leaves at the
    // end code's cell, not against the figure.
    if (floorOf(run.chaserX) == floorOf(run.tileX) && floorOf(run.chaserY) == floorOf(run.tileY)) {
        return LevelOutcome::Died;
    }
    return std::nullopt;
}

void drawSnails(Display& display, const RunState& run) {
    drawSnail(display, run.chaserX, run.chaserY, ChaserColour);
    drawSnail(display, run.racerX, run.racerY, RacerColour);
}

}  // namespace wendle
