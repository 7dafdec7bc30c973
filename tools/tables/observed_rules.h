// The rules the game keeps inside its functions, read by running those functions on a
// scratch screen and run state: the colours things are drawn in and where, what each
// colour in front of the figure does, the keys and the steps things move by.
#pragma once

#include <nlohmann/json.hpp>

namespace wendle::tables {

nlohmann::json observedRules();

}  // namespace wendle::tables
