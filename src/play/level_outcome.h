// What one attempt at a level reports to the run controller, and the log of them
// that the state file shows.
#pragma once

#include <cstddef>
#include <vector>

namespace wendle {

enum class LevelOutcome { Completed, Died, LostRace };

const char* levelOutcomeName(LevelOutcome outcome);

struct OutcomeEvent {
    int level = 0;
    int attempt = 0;
    LevelOutcome outcome = LevelOutcome::Completed;
    int frame = 0;       // the frame of the attempt in which it fired, counting from 1
    int difficulty = 0;  // the run's, as RunState holds it: bests are kept per difficulty
};

// Kept beside the RunState for tools and tests; the game's rules never read it.
struct RunLog {
    int frame = 0;  // frames of the attempt in progress; 0 outside play
    std::vector<OutcomeEvent> events;
    // The first of `events` that belongs to the game in play: a new game from the title
    // starts the run's clock again, while the log keeps every game's outcomes.
    std::size_t gameStart = 0;
};

}  // namespace wendle
