// The 22 catalogue entries. Five files serve several levels, which differ only in
// backdrop, start values and what the play loop adds for their numbers.
#include "levels/level_catalogue.h"

#include <cmath>

#include "levels/run_state.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

using enum BackdropKind;

constexpr StartPoint ChaserStart{150, 105};
constexpr StartPoint RacerStart{130, 55};
constexpr float LaserCountdownStart = 1000;
constexpr std::nullopt_t Common = std::nullopt;  // the value every level starts with

// file, backdrop, backdrop colour, then the own start values: figureX, direction,
// chasing snail, racing snail, laserTimer.
constexpr std::array<LevelEntry, LevelCount> Catalogue{{
    {"c:\\old\\LVl1.LVL", SquareSpecks, 15, Common, Common, Common, Common, Common},
    {"c:\\old\\LVl11.LVL", CircleSpecks, 9, Common, Common, Common, Common, Common},
    {"c:\\old\\LVl3.LVL", SquareSpecks, 2, Common, Common, Common, Common, Common},
    {"c:\\old\\LVl4.LVL", SquareSpecks, 5, Common, Common, Common, Common, Common},
    {"c:\\old\\LVl5.LVL", CircleSpecks, 1, 110, FacingDown, Common, Common, Common},
    {"c:\\old\\LVl6.LVL", SquareSpecks, 4, Common, FacingDown, Common, Common, Common},
    {"c:\\old\\LVl7.LVL", SquareSpecks, 7, Common, Common, Common, Common, Common},
    {"c:\\old\\LVl8.LVL", CircleSpecks, 15, Common, Common, ChaserStart, Common, Common},
    {"c:\\old\\LVl11.LVL", SquareSpecks, 3, Common, Common, ChaserStart, Common, Common},
    {"c:\\old\\LVl5.LVL", SquareSpecks, 13, Common, Common, ChaserStart, Common, Common},
    {"c:\\old\\LVl3.LVL", CircleSpecks, 3, Common, Common, ChaserStart, Common, Common},
    {"c:\\old\\LVl12.LVL", SquareSpecks, 6, Common, FacingDown, Common, RacerStart, Common},
    {"c:\\old\\LVl5.LVL", SquareSpecks, 3, Common, Common, Common, RacerStart, Common},
    {"c:\\old\\LVl8.LVL", SquareSpecks, 13, Common, Common, Common, Common, LaserCountdownStart},
    {"c:\\old\\LVl8.LVL", CircleSpecks, 3, Common, Common, Common, Common, LaserCountdownStart},
    {"c:\\old\\LVl11.LVL", SquareSpecks, 6, Common, Common, Common, RacerStart, Common},
    {"c:\\old\\LVl16.LVL", CircleSpecks, 5, Common, Common, Common, Common, Common},
    {"c:\\old\\LVl17.LVL", SquareSpecks, 3, Common, Common, Common, Common, Common},
    {"c:\\old\\LVl18.LVL", SquareSpecks, 15, Common, Common, Common, Common, Common},
    {"c:\\old\\LVl19.LVL", CircleSpecks, 1, Common, Common, Common, Common, Common},
    {"c:\\old\\LVl20.LVL", SquareSpecks, 15, Common, Common, Common, Common, Common},
    {"c:\\old\\LVl20.LVL", CircleSpecks, 9, Common, Common, Common, Common, Common},
}};

}  // namespace

const LevelEntry& levelEntry(float level) {
    // The level number is a float like every run field; only whole numbers name an entry.
    if (!(level >= 0 && level < LevelCount) || std::floor(level) != level) {
        throw FatalError("Subscript out of range", "level catalogue");
    }
    return Catalogue[static_cast<std::size_t>(level)];
}

std::string_view levelFileName(float level) { return levelEntry(level).file; }

}  // namespace wendle
