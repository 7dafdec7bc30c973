// The play pace the game is tuned for: the hosts pace frames at it unless told
// otherwise, and unpaced headless frames still last one such frame on the virtual clock.
#pragma once

namespace wendle {

inline constexpr int DefaultFramesPerSecond = 200;

}  // namespace wendle
