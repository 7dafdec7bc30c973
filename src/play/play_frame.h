// The frame's first eleven steps, shared by play and by a rewind's unseen catch-up.
#pragma once

#include <optional>

#include "play/level_outcome.h"

namespace wendle {

class Platform;
struct RunState;

// Draws one frame and tests it; an outcome ends the attempt where it fires. `repaint`:
// the tiles too, as after a key. Touches only the display and the run: it never shows,
// sounds or waits.
std::optional<LevelOutcome> playFrame(Platform& platform, RunState& run, bool repaint);

}  // namespace wendle
