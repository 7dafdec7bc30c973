// The par table, as tools/par_table.py prints it. A test replays every level's demo and
// the faster routes kept beside it and holds each row to the fastest of them.
#include "app/par_frames.h"

#include <array>

#include "levels/level_catalogue.h"

namespace wendle {

namespace {

constexpr std::array<int, LevelCount> ParFrames{
    444, 472, 1008, 1198, 514, 382, 1025, 514, 472, 542, 444,  // levels 1 to 11
    507, 542, 570,  458,  472, 513, 444,  101, 128, 107, 87,   // levels 12 to 22
};

}  // namespace

std::optional<int> parFrames(int level) {
    if (level < 0 || level >= static_cast<int>(ParFrames.size())) return std::nullopt;
    return ParFrames[static_cast<std::size_t>(level)];
}

}  // namespace wendle
