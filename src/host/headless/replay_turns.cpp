// The one turn of the program, and when a replay gives it.
#include "host/headless/replay_turns.h"

namespace wendle {

namespace {

ReplayTurn programTurn = nullptr;

}  // namespace

void setReplayTurn(ReplayTurn turn) { programTurn = turn; }

// The clock is read only where there are turns to give: the desktop's replays pay nothing.
ReplayTurns::ReplayTurns() : turn_(programTurn), last_(turn_ != nullptr ? Clock::now() : Clock::time_point{}) {}

void ReplayTurns::step() {
    if (turn_ == nullptr || Clock::now() - last_ < Every) return;
    turn_();
    last_ = Clock::now();
}

}  // namespace wendle
