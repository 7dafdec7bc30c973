// Wiring the run timer into a run.
#include "app/timer_wiring.h"

#include <utility>

#include "app/command_line.h"
#include "app/shared_levels.h"

namespace wendle {

namespace {

// A shared level's par is its proof's frame (none without a proof), whatever level it stands for.
ParOf parFor(const SharedLevelStatus* shared) {
    if (shared == nullptr) return &parFrames;
    return [frame = shared->frame](int) { return frame; };
}

}  // namespace

TimerWiring::TimerWiring(const CommandLine& line, const RunLog& log, std::unique_ptr<BestsStore> store, bool assisted,
                         const SharedLevelStatus* shared)
    : timer_(log, shared != nullptr ? nullptr : std::move(store), assisted, parFor(shared)), on_(line.timer) {}

void TimerWiring::attach(WindowOptions& options) {
    on_ = on_ || options.timer;
    options.timer = on_;
    options.timerLines = [this] {
        timer_.update();
        return timer_.lines();
    };
    options.timerState = [this] {
        timer_.update();
        return timer_.jsonWithSplitLevels().dump();
    };
    options.changed = [this, told = std::move(options.changed)](const WindowChange& change) {
        if (change.timer == true) on_ = true;
        if (told) told(change);
    };
}

}  // namespace wendle
