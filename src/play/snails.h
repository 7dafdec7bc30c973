// The red snail that chases the figure and the brown one that races it to the pellet.
#pragma once

#include <optional>

#include "play/level_outcome.h"

namespace wendle {

class Display;
struct RunState;

// One 0.1 step of each snail per axis towards its target.
void moveSnails(RunState& run);

// The racer past the pellet's corner, then the chaser on the tile cursor's pixel.
std::optional<LevelOutcome> checkSnails(const RunState& run);

void drawSnails(Display& display, const RunState& run);

}  // namespace wendle
