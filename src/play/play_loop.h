// One attempt at one level: frames until an outcome fires. Escape ends the program;
// with the log's rewind on, Backspace goes back a second (play/attempt_rewind.h).
#pragma once

#include "play/level_outcome.h"

namespace wendle {

class Platform;
struct RunState;

// `log.frame` counts the frames of this attempt as they run (a rewind sets it back);
// `log.rewinds` grows with each rewind.
LevelOutcome playLevel(Platform& platform, RunState& run, RunLog& log);

}  // namespace wendle
