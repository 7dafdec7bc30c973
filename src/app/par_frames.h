// Each level's par: the frames the shipped proof (data/demos/levelNN.demo) takes to
// complete it, or the route solver's fastest where that is lower (tools/par_table.py
// prints the table; its faster routes are kept as demos in tests/fixtures/par/).
#pragma once

#include <optional>

namespace wendle {

// The game's level number, 0 to 21; nothing for any other.
std::optional<int> parFrames(int level);

}  // namespace wendle
