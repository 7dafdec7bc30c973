// The level start after the run controller's reset: backdrop first, then the values
// common to every level, then the level's own from the catalogue.
#include "levels/level_setup.h"

#include "levels/level_catalogue.h"
#include "levels/playfield_grid.h"
#include "levels/run_state.h"
#include "platform/platform.h"
#include "platform/backdrops.h"

namespace wendle {

namespace {

constexpr float BackdropSpeckSize = 0;
constexpr float LaserIdle = 0;

void drawBackdrop(Platform& platform, const LevelEntry& entry) {
    const auto colour = static_cast<float>(entry.backdropColour);
    if (entry.backdrop == BackdropKind::CircleSpecks) {
        drawCircleSpecks(platform.screen(), platform.random(), BackdropSpeckSize, colour);
    } else {
        drawSquareSpecks(platform.screen(), platform.random(), BackdropSpeckSize, colour);
    }
}

// Overwrites only the fields for which the entry holds a value. The test is for presence, so a
// stored 0 still counts as a level's own value.
void applyOwnStartValues(const LevelEntry& entry, RunState& run) {
    if (entry.figureX) run.figureX = *entry.figureX;
    if (entry.direction) run.direction = *entry.direction;
    if (entry.chaser) {
        run.chaserX = entry.chaser->x;
        run.chaserY = entry.chaser->y;
    }
    if (entry.racer) {
        run.racerX = entry.racer->x;
        run.racerY = entry.racer->y;
    }
    if (entry.laserTimer) run.laserTimer = *entry.laserTimer;
}

}  // namespace

// Expects resetForLevel to have run: the figure's height is not set here, nor are its x and the
// snails' places unless the entry names them. A level outside 0 to 21 throws at the lookup, before
// anything is drawn or changed.
void setUpLevel(Platform& platform, RunState& run) {
    const LevelEntry& entry = levelEntry(run.level);
    drawBackdrop(platform, entry);
    run.pelletX = PelletX;
    run.pelletY = PelletY;
    run.direction = FacingRight;
    run.laserTimer = LaserIdle;
    // Must come after the common values, which would otherwise overwrite the entry's direction and
    // laser timer.
    applyOwnStartValues(entry, run);
}

}  // namespace wendle
