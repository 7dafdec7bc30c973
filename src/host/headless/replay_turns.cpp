// The one turn of the program, and when a replay gives it.
#include "host/headless/replay_turns.h"

namespace wendle {

namespace {

ReplayTurn programTurn = nullptr;

}  // namespace

void setReplayTurn(ReplayTurn turn) { programTurn = turn; }

ReplayTurnsHeld::ReplayTurnsHeld() : held_(programTurn) { programTurn = nullptr; }

ReplayTurnsHeld::~ReplayTurnsHeld() { programTurn = held_; }

// The first step gives a turn at once (no turn was ever given): whatever the program did
// before the replay ends its task there, and the replay starts in a task of its own.
ReplayTurns::ReplayTurns() : turn_(programTurn) {}

// The clock is read only where there are turns to give: the desktop's replays pay nothing.
void ReplayTurns::step() {
    if (turn_ == nullptr) return;
    if (last_ && ++stepsUnlooked_ < StepsPerLook) return;
    stepsUnlooked_ = 0;
    if (last_ && Clock::now() - *last_ < Every) return;
    turn_();
    last_ = Clock::now();
}

}  // namespace wendle
