// One attempt: the frame's twelve steps in their fixed order until an outcome fires.
// The frame is redrawn every frame but the tiles only after a key, so a sliding
// figure and the snails leave trails that the probes see.
#include "play/play_loop.h"

#include <optional>
#include <string>

#include "levels/run_state.h"
#include "levels/tile_renderer.h"
#include "platform/platform.h"
#include "play/colour_probes.h"
#include "play/figure.h"
#include "play/lasers.h"
#include "play/pellet.h"
#include "play/play_keys.h"
#include "play/playfield_frame.h"
#include "play/snails.h"
#include "play/status_lines.h"

namespace wendle {

namespace {

// Steps 1 to 11 of a frame; an outcome ends the attempt where it fires.
std::optional<LevelOutcome> drawAndTest(Platform& platform, RunState& run, bool repaint) {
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

}  // namespace

LevelOutcome playLevel(Platform& platform, RunState& run, RunLog& log) {
    bool repaintNext = true;
    log.frame = 0;
    // The key lives only through its switch: with no string alive across the frame, the
    // page's build calls the frame's steps directly, not through the exceptions' stubs.
    while (true) {
        ++log.frame;
        if (auto outcome = drawAndTest(platform, run, repaintNext)) return *outcome;
        repaintNext = false;
        platform.endFrame();
        switch (applyKey(platform.pollKey(), run)) {
            case KeyEffect::Repaint: repaintNext = true; break;
            case KeyEffect::EndProgram: platform.endProgram();  // never returns
            case KeyEffect::None: break;
        }
    }
}

}  // namespace wendle
