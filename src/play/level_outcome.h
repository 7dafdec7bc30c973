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
    int frame = 0;         // the frame of the attempt in which it fired, counting from 1
    int difficulty = 0;    // the run's, as RunState holds it: bests are kept per difficulty
    bool rewound = false;  // the attempt went back with rewind: it is assisted
};

// Kept beside the RunState for tools and tests; the game's rules never read it. Only the
// play loop's rewind practice, which is no rule of the game, is switched on here.
struct RunLog {
    int frame = 0;  // frames of the attempt in progress; 0 outside play
    std::vector<OutcomeEvent> events;
    bool rewindOn = false;  // Backspace in play rewinds a second (off: it is the key it was)
    int rewinds = 0;        // rewinds of the whole run: any makes it assisted
    // The first of `events` that belongs to the game in play: a new game from the title
    // starts the run's clock again, while the log keeps every game's outcomes.
    std::size_t gameStart = 0;
};

}  // namespace wendle
