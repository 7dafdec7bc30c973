// The probes see whatever is on the screen at that moment: the tiles as last
// repainted, this frame's lasers and frame, and earlier frames' figure, pellet and
// snails, trails included.
#include "play/colour_probes.h"

#include <array>

#include "levels/run_state.h"
#include "platform/display.h"
#include "play/figure.h"
#include "platform/palette_colours.h"

namespace wendle {

namespace {

constexpr float PelletSpan = 11;
constexpr float WaterStep = 0.09f;

struct ColourRule {
    int colour;
    LevelOutcome outcome;
    bool anyDirection;  // facing up, only red and light red act on the figure
};

// What paints each colour: the pellet; nothing (black); the frame's middle band;
// lava, lasers and the chaser; lava marks.
constexpr std::array<ColourRule, 5> ColourRules{{
    {.colour = palette::Turquoise, .outcome = LevelOutcome::Completed, .anyDirection = false},
    {.colour = palette::Black, .outcome = LevelOutcome::Died, .anyDirection = false},
    {.colour = palette::White, .outcome = LevelOutcome::Died, .anyDirection = false},
    {.colour = palette::Red, .outcome = LevelOutcome::Died, .anyDirection = true},
    {.colour = palette::LightRed, .outcome = LevelOutcome::Died, .anyDirection = true},
}};

constexpr int Water = palette::Blue;
constexpr int WaterMark = palette::LightBlue;

bool insidePellet(const RunState& run) {
    return run.figureX > run.pelletX && run.figureX < run.pelletX + PelletSpan && run.figureY > run.pelletY &&
           run.figureY < run.pelletY + PelletSpan;
}

int colourAt(const Display& display, ProbePoint point) { return display.readPixel(point.x, point.y); }

}  // namespace

ProbePoint outcomeProbe(const RunState& run) {
    if (run.direction == FacingRight) return {run.figureX + 11, run.figureY + 2};
    return waterProbe(run);
}

ProbePoint waterProbe(const RunState& run) {
    if (run.direction == FacingRight) return {run.figureX + 11, run.figureY};
    if (run.direction == FacingLeft) return {run.figureX - 1, run.figureY};
    if (run.direction == FacingDown) return {run.figureX, run.figureY + 11};
    return {run.figureX, run.figureY - 1};
}

std::optional<LevelOutcome> checkOutcome(const Display& display, const RunState& run) {
    if (insidePellet(run)) return LevelOutcome::Completed;
    const int colour = colourAt(display, outcomeProbe(run));
    const bool facingRightLeftOrDown =
        run.direction == FacingRight || run.direction == FacingLeft || run.direction == FacingDown;
    for (const ColourRule& rule : ColourRules) {
        if (rule.colour == colour && (rule.anyDirection || facingRightLeftOrDown)) return rule.outcome;
    }
    return std::nullopt;
}

void slideOnWater(const Display& display, RunState& run) {
    if (colourAt(display, waterProbe(run)) == Water) stepFigure(run, WaterStep);
    if (colourAt(display, waterProbe(run)) == WaterMark) stepFigure(run, WaterStep);
}

}  // namespace wendle
