// Each level's par: the frames the shipped proof (data/demos/levelNN.demo) takes to
// complete it, the route it was cut from being the fastest the route solver found.
#pragma once

#include <optional>

namespace wendle {

// The game's level number, 0 to 21; nothing for any other.
std::optional<int> parFrames(int level);

}  // namespace wendle
