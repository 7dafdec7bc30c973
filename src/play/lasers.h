// The timed lasers of levels 13 to 16 and 21: a rectangle that turns red on a countdown.
#pragma once

#include <span>

namespace wendle {

class Display;
struct RunState;

// One block of a laser level, painted every frame from the countdown.
struct LaserBlock {
    float level;
    float left;
    float top;
    float right;
    float bottom;
    int colourAbove;  // while the countdown is above the threshold
    int colourBelow;  // while it is below; at the threshold nothing is painted
    float threshold;
};

// Every level's blocks, in the order they run.
std::span<const LaserBlock> laserBlocks();

// Counts the countdown down and paints the current level's laser blocks.
void updateLasers(Display& display, RunState& run);

}  // namespace wendle
