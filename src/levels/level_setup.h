// The per-level setup run at every level start: backdrop, pellet, laser timer and the
// level's own start values.
#pragma once

namespace wendle {

class Platform;
struct RunState;

void setUpLevel(Platform& platform, RunState& run);

}  // namespace wendle
