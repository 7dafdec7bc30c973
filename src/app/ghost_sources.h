// Which proofs a run's ghosts may come from, as the command line gives them.
#pragma once

#include <filesystem>

#include "app/ghost_race.h"

namespace wendle {

class RunTimer;
struct RunPlay;
struct SharedPlay;

// A run link's keys (when they complete its level), and unless the level played has other
// cells, the player's best attempts the timer keeps (none without one); a shared level's
// proven proof, and the data folder's level demos unless the level played has other cells.
GhostSources ghostSources(const std::filesystem::path& dataFolder, const SharedPlay* shared, const RunPlay* run,
                          const RunTimer* timer = nullptr);

}  // namespace wendle
