// The turquoise pellet in the bottom right cell and the green strip of level 20.
#pragma once

namespace wendle {

class Display;
struct RunState;

void drawPellet(Display& display, const RunState& run);

// Level 20 only: a strip outside the frame on the right, a safe place to jump to.
void drawLevelStrip(Display& display, const RunState& run);

}  // namespace wendle
