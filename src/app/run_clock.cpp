// Reading the run's clock out of the outcome log.
#include "app/run_clock.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace wendle {

namespace {

constexpr int FramesPerHundredth = ClockFramesPerSecond / 100;
constexpr int SecondsPerMinute = 60;

// Takes 0 to 99 only, as the remainders passed here are: 7 gives "07", but 100 would give ':' as
// its first character.
std::string twoDigits(long long value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

RunClock runClockOf(const RunLog& log) {
    RunClock clock;
    int sinceCompletion = 0;
    bool rewound = false;
    // The min keeps a start beyond the log's end from making an invalid subspan; the loop then
    // sees no events.
    for (const OutcomeEvent& event : std::span(log.events).subspan(std::min(log.gameStart, log.events.size()))) {
        clock.run += event.frame;
        sinceCompletion += event.frame;
        rewound = rewound || event.rewound;
        // Other outcomes leave their frames in the sum: a failed 300 and a completing 500 make a
        // split of 800. With 120 frames now in play, run is 920 and level 120.
        if (event.outcome != LevelOutcome::Completed) continue;
        clock.levels.push_back({event.level, event.difficulty, sinceCompletion, rewound});
        sinceCompletion = 0;
        rewound = false;
    }
    clock.run += log.frame;
    clock.level = sinceCompletion + log.frame;
    return clock;
}

// 12345 frames are 6172 hundredths, shown as 1:01.72. Working on the magnitude rounds negatives
// towards zero.
std::string clockText(int frames) {
    const long long magnitude = std::llabs(static_cast<long long>(frames));
    const long long hundredths = magnitude / FramesPerHundredth;
    const long long seconds = hundredths / 100;
    return (frames < 0 ? "-" : "") + std::to_string(seconds / SecondsPerMinute) + ':' +
           twoDigits(seconds % SecondsPerMinute) + '.' + twoDigits(hundredths % 100);
}

std::string clockDifference(int frames) { return (frames < 0 ? "" : "+") + clockText(frames); }

}  // namespace wendle
