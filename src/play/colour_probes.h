// What the figure has run into, read from the screen pixel just in front of it.
#pragma once

#include <optional>

#include "play/level_outcome.h"

namespace wendle {

class Display;
struct RunState;

struct ProbePoint {
    float x;
    float y;
};

// The pixel whose colour decides the outcome, and the one water is read from.
ProbePoint outcomeProbe(const RunState& run);
ProbePoint waterProbe(const RunState& run);

// The pellet's box test, then the colour at the outcome probe; changes nothing.
std::optional<LevelOutcome> checkOutcome(const Display& display, const RunState& run);

// Moves the figure 0.09 pixel on blue in front of it, and 0.09 more on light blue
// after that step.
void slideOnWater(const Display& display, RunState& run);

}  // namespace wendle
