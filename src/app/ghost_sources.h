// Which proofs a run's ghosts may come from, as the command line gives them.
#pragma once

#include <filesystem>

#include "app/ghost_race.h"

namespace wendle {

struct RunPlay;
struct SharedPlay;

// A run link's keys (when they complete its level), a shared level's proven proof, and
// the data folder's level demos unless the level played has other cells.
GhostSources ghostSources(const std::filesystem::path& dataFolder, const SharedPlay* shared, const RunPlay* run);

}  // namespace wendle
