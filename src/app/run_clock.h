// The run's clock as the timer shows it: the play frames the game already counts (the
// outcome log), read back as each completed level's time, the run's time and the time of
// the level in play. Nothing here counts frames of its own, so a replay of the same keys
// gives the same times.
#pragma once

#include <string>
#include <vector>

#include "play/level_outcome.h"

namespace wendle {

// The game's play frames a second: what a frame count is in time.
inline constexpr int ClockFramesPerSecond = 200;

// A level as the run completed it: its frames are every attempt's at it, the failed ones too.
struct LevelSplit {
    int level = 0;  // the game's number, 0 to 21
    int difficulty = 0;
    int frames = 0;
    bool assisted = false;  // one of its attempts rewound: its time is no best
};

struct RunClock {
    std::vector<LevelSplit> levels;  // in the order the run completed them
    int run = 0;                     // every play frame of the run so far
    int level = 0;                   // frames of the level in play since its last completion
};

// The game in play's clock: the outcomes of the games before it (lost, back at the title) count no more.
RunClock runClockOf(const RunLog& log);

// Frames as m:ss.cc (minutes, seconds, hundredths), rounded down: 200 frames are 0:01.00.
// Minutes grow past 59 rather than wrap; a negative count is shown with a leading '-'.
std::string clockText(int frames);

// A difference as +m:ss.cc or -m:ss.cc (none shows as +0:00.00).
std::string clockDifference(int frames);

}  // namespace wendle
