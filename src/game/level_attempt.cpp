// The level attempt in the game's order.
#include "game/level_attempt.h"

#include "levels/level_setup.h"
#include "levels/run_state.h"
#include "platform/platform.h"
#include "play/play_loop.h"

namespace wendle {

namespace {

constexpr int LevelPauseSeconds = 1;

void recordOutcome(RunLog& log, const RunState& run, LevelOutcome outcome, bool rewound) {
    // The event takes log.frame before it is zeroed below; afterwards the frame an attempt ended
    // in is found only in its event.
    log.events.push_back({static_cast<int>(run.level), static_cast<int>(run.attempts), outcome, log.frame,
                          static_cast<int>(run.difficulty), rewound});
    log.frame = 0;
}

}  // namespace

LevelOutcome attemptLevel(Platform& platform, RunState& run, RunLog& log, const std::optional<FigureStart>& from) {
    platform.sleepSeconds(LevelPauseSeconds);
    resetForLevel(run);
    platform.screen().clearScreen();
    setUpLevel(platform, run);
    // Must follow setUpLevel, which puts the figure at the level's own start and would overwrite
    // this spot.
    if (from) {
        run.figureX = from->x;
        run.figureY = from->y;
        run.direction = from->direction;
    }
    // The counter runs on across attempts, so only a change counts: 3 before and 4 after means
    // this attempt was rewound.
    const int rewindsBefore = log.rewinds;
    // An exception thrown out of the loop skips recordOutcome: no event is logged and log.frame
    // keeps its count.
    const LevelOutcome outcome = playLevel(platform, run, log);
    recordOutcome(log, run, outcome, log.rewinds != rewindsBefore);
    return outcome;
}

}  // namespace wendle
