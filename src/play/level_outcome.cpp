// Names of the outcomes, as the state file writes them.
#include "play/level_outcome.h"

namespace wendle {

const char* levelOutcomeName(LevelOutcome outcome) {
    switch (outcome) {
        case LevelOutcome::Completed: return "Completed";
        case LevelOutcome::Died: return "Died";
        case LevelOutcome::LostRace: return "LostRace";
    }
    return "Completed";
}

}  // namespace wendle
