// A shared level played alone: the title, the two prompts, then only that level, with a
// screen after each completion that counts the attempts and offers to play it again.
#pragma once

#include <array>
#include <string_view>

#include "platform/palette_colours.h"

namespace wendle {

class Platform;
struct GameSession;

inline constexpr int SharedCompletedColour = palette::Yellow;
inline constexpr int SharedPromptColour = palette::White;
inline constexpr std::array<std::string_view, 2> SharedAgainLines{
    "Press a key to play it again,",
    "or Escape to end.",
};

// The title loop as runProgram runs it, with the menu's "1" running `level` (0 to 21)
// alone. Never returns: the program ends from inside (Escape, the menu's Exit).
[[noreturn]] void runSharedLevelProgram(Platform& platform, GameSession& session, int level);

// The completion screen: the level (as the screen counts) and the attempts, then waits
// for a key; Escape ends the program.
void showSharedLevelCompleted(Platform& platform, int level, float attempts);

}  // namespace wendle
