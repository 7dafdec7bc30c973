// What lives for the whole program beside the platform: the run and its log.
#pragma once

#include "levels/run_state.h"
#include "play/level_outcome.h"

namespace wendle {

struct GameSession {
    RunState run;
    RunLog log;
};

}  // namespace wendle
