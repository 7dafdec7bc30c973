// One attempt at the run's current level, made the same way wherever a level is played:
// the run, the editor's test-play and a shared level.
#pragma once

#include "play/level_outcome.h"

namespace wendle {

class Platform;
struct RunLog;
struct RunState;

inline constexpr float FirstAttempt = 1;

// The pause with the last screen still shown (a key cuts it short and is read by the
// first frame), the level's reset and setup on a cleared screen, then play to the
// outcome, which joins the log with the frame it fired in. Whatever ends the program
// during play passes through.
LevelOutcome attemptLevel(Platform& platform, RunState& run, RunLog& log);

}  // namespace wendle
