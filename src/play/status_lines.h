// The level tip at the top and the attempt count near the bottom, printed every frame.
#pragma once

namespace wendle {

class Display;
struct RunState;

void printStatusLines(Display& display, const RunState& run);

}  // namespace wendle
