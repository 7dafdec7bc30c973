// How a live host tells play from the menus: in play the game ends a frame every 5 ms (20
// at the slowest speed) and the menus end none, so a frame's end this recent means play.
#pragma once

#include <chrono>

namespace wendle {

inline constexpr std::chrono::milliseconds PlayGap{50};

}  // namespace wendle
