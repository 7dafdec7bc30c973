// Reading the run's clock out of the outcome log.
#include "app/run_clock.h"

#include <cstdio>
#include <cstdlib>

namespace wendle {

namespace {

constexpr int FramesPerHundredth = ClockFramesPerSecond / 100;
constexpr int SecondsPerMinute = 60;

}  // namespace

RunClock runClockOf(const RunLog& log) {
    RunClock clock;
    int sinceCompletion = 0;
    for (const OutcomeEvent& event : log.events) {
        clock.run += event.frame;
        sinceCompletion += event.frame;
        if (event.outcome != LevelOutcome::Completed) continue;
        clock.levels.push_back({event.level, event.difficulty, sinceCompletion});
        sinceCompletion = 0;
    }
    clock.run += log.frame;
    clock.level = sinceCompletion + log.frame;
    return clock;
}

std::string clockText(int frames) {
    const long long magnitude = std::llabs(static_cast<long long>(frames));
    const long long hundredths = magnitude / FramesPerHundredth;
    const long long seconds = hundredths / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld:%02lld.%02lld", frames < 0 ? "-" : "", seconds / SecondsPerMinute,
                  seconds % SecondsPerMinute, hundredths % 100);
    return text;
}

std::string clockDifference(int frames) { return (frames < 0 ? "" : "+") + clockText(frames); }

}  // namespace wendle
