// The play pace the game is tuned for: the hosts pace frames at it unless told
// otherwise, and unpaced headless frames still last one such frame on the virtual clock.
#pragma once

namespace wendle {

inline constexpr int DefaultFramesPerSecond = 200;

// Slow play paces frames at a share of that rate, in per cent; a run below full speed is
// assisted.
inline constexpr int FullSpeedPercent = 100;
inline constexpr int SlowestSpeedPercent = 25;

}  // namespace wendle
