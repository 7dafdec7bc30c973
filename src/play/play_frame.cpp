// The frame's steps in their fixed order. The frame is redrawn every frame but the tiles
// only after a key, so a sliding figure and the snails leave trails that the probes see.
#include "play/play_frame.h"

#include "levels/tile_renderer.h"
#include "platform/platform.h"
#include "play/colour_probes.h"
#include "play/figure.h"
#include "play/lasers.h"
#include "play/pellet.h"
#include "play/playfield_frame.h"
#include "play/snails.h"
#include "play/status_lines.h"

namespace wendle {

std::optional<LevelOutcome> playFrame(Platform& platform, RunState& run, bool repaint) {
    Display& screen = platform.screen();
    // paintLevel closes the level file before it returns, so the frame's own close
    // step has nothing left to do.
    if (repaint) paintLevel(platform, run);
    updateLasers(screen, run);
    drawPlayfieldFrame(screen);
    if (auto outcome = checkOutcome(screen, run)) return outcome;
    slideOnWater(screen, run);
    drawFigure(screen, run);
    printStatusLines(screen, run);
    drawPellet(screen, run);
    drawLevelStrip(screen, run);
    moveSnails(run);
    if (auto outcome = checkSnails(run)) return outcome;
    drawSnails(screen, run);
    return std::nullopt;
}

}  // namespace wendle
