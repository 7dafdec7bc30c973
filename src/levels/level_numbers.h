// Levels as people count them: the screen says "Level 1" for the game's level 0, so
// everything a person types or reads (options, the editor, demo names) counts 1 to 22.
// The game and the machine formats (the state file) keep their own count from 0.
#pragma once

#include <string>

#include "levels/level_catalogue.h"

namespace wendle {

inline constexpr int FirstShownLevel = 1;
inline constexpr int LastShownLevel = LevelCount;

// The number people see for the game's `level`, and back.
constexpr int shownLevel(int level) { return level + FirstShownLevel; }
constexpr int levelOfShown(int shown) { return shown - FirstShownLevel; }

// "levels are numbered 1 to 22": what a person is told who typed another number.
inline std::string shownLevelRange() {
    return "levels are numbered " + std::to_string(FirstShownLevel) + " to " + std::to_string(LastShownLevel);
}

// The shipped demo that completes the game's `level`: "level01.demo" for level 0.
inline std::string levelDemoName(int level) {
    const int shown = shownLevel(level);
    return std::string("level") + (shown < 10 ? "0" : "") + std::to_string(shown) + ".demo";
}

}  // namespace wendle
