// How a headless replay in-process lets the rest of its program run: a proof check in the
// page shares the browser's thread with the page's input and drawing, which must not wait
// for the whole check. The page's build hands in its turn; the desktop hands in none, and
// its replays never stop.
#pragma once

#include <chrono>
#include <optional>

namespace wendle {

// Gives the program's other work its turn and comes back when it is done.
using ReplayTurn = void (*)();

// Set once, at the program's start; nullptr (the default): no turns.
void setReplayTurn(ReplayTurn turn);

// While one lives, replays started give no turns: for a replay made where the program
// cannot stop and come back (in the page, a browser's callback, outside the game's own
// stack, which a turn would try to suspend).
class ReplayTurnsHeld {
public:
    ReplayTurnsHeld();
    ~ReplayTurnsHeld();
    ReplayTurnsHeld(const ReplayTurnsHeld&) = delete;
    ReplayTurnsHeld& operator=(const ReplayTurnsHeld&) = delete;

private:
    ReplayTurn held_;
};

// The turns of one replay: at most ReplayTurns::Every of wall time between two.
class ReplayTurns {
public:
    using Clock = std::chrono::steady_clock;
    // Well under the 50 ms a browser counts as a long task, and long enough that the
    // turns cost a replay little.
    static constexpr std::chrono::milliseconds Every{25};
    // Steps between two looks at the clock, which in the page is a call out of the wasm:
    // a few frames' work, far under Every.
    static constexpr int StepsPerLook = 32;

    ReplayTurns();
    // Called at every step of the replay: gives a turn when one is due.
    void step();

private:
    ReplayTurn turn_;
    std::optional<Clock::time_point> last_;  // none before the first turn
    int stepsUnlooked_ = 0;
};

}  // namespace wendle
