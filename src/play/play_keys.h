// The keys of play: four movement keys, the jump from level 18 and Escape.
#pragma once

#include <string_view>

namespace wendle {

struct RunState;

enum class KeyEffect { None, Repaint, EndProgram };

// Acts on one poll's result; the caller repaints on Repaint and ends the program on
// EndProgram. Letters are lower case only.
KeyEffect applyKey(std::string_view key, RunState& run);

}  // namespace wendle
