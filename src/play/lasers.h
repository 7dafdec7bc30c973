// The timed lasers of levels 13 to 16 and 21: a rectangle that turns red on a countdown.
#pragma once

namespace wendle {

class Display;
struct RunState;

// Counts the countdown down and paints the current level's laser blocks.
void updateLasers(Display& display, RunState& run);

}  // namespace wendle
