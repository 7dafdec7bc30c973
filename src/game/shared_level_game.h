// What a shared level shows after each completion: the attempts it took, and the offer
// to play it again (runOneLevel plays it; the title's option 1 starts it).
#pragma once

#include <array>
#include <string_view>

#include "platform/palette_colours.h"

namespace wendle {

class Platform;

inline constexpr int SharedCompletedColour = palette::Yellow;
inline constexpr int SharedPromptColour = palette::White;
inline constexpr std::array<std::string_view, 2> SharedAgainLines{
    "Press a key to play it again,",
    "or Escape to end.",
};

// The completion screen: the level (0 to 21, shown as the screen counts) and the
// attempts, then waits for a key; Escape ends the program.
void showSharedLevelCompleted(Platform& platform, int level, float attempts);

}  // namespace wendle
