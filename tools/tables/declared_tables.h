// The tables the game declares in its headers: the screen, the level catalogue with
// every level's start values, the tiles and the lasers.
#pragma once

#include <nlohmann/json.hpp>

namespace wendle::tables {

nlohmann::json declaredTables();

}  // namespace wendle::tables
