// One attempt at one level: frames until an outcome fires. Escape ends the program.
#pragma once

#include "play/level_outcome.h"

namespace wendle {

class Platform;
struct RunState;

// `log.frame` counts the frames of this attempt as they run.
LevelOutcome playLevel(Platform& platform, RunState& run, RunLog& log);

}  // namespace wendle
