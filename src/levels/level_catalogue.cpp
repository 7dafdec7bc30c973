// The 22 catalogue entries. Five files serve several levels, which differ only in
// backdrop, start values and what the play loop adds for their numbers.
#include "levels/level_catalogue.h"

#include <cmath>

#include "levels/run_state.h"
#include "platform/palette_colours.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

using enum BackdropKind;
using namespace palette;

// Level numbers are looked up in a constant table where a row's position is its level, counted
// from 0, so moving a row renumbers levels. levelEntry() checks the number and returns a reference
// into that table, which stays valid for the whole run. levelFileName() goes through it and so
// throws for the same numbers. Start values a row leaves out stay empty, which tells the level
// setup to keep the common ones.
constexpr StartPoint ChaserStart{.x = 150, .y = 105};
// Levels 11, 12 and 15 place the racer here, and levels 7 to 10 use the chaser's point above. In
// the other levels both stay parked where resetForLevel() put them.
constexpr StartPoint RacerStart{.x = 130, .y = 55};
// Levels 13 and 14 start laserTimer at this value; setUpLevel() leaves it at 0 for the rest.
constexpr float LaserCountdownStart = 1000;

// A start value left out is the one every level starts with.
constexpr std::array<LevelEntry, LevelCount> Catalogue{{
    {.file = "c:\\old\\LVl1.LVL", .backdrop = SquareSpecks, .backdropColour = White},
    {.file = "c:\\old\\LVl11.LVL", .backdrop = CircleSpecks, .backdropColour = LightBlue},
    {.file = "c:\\old\\LVl3.LVL", .backdrop = SquareSpecks, .backdropColour = Green},
    {.file = "c:\\old\\LVl4.LVL", .backdrop = SquareSpecks, .backdropColour = Magenta},
    {.file = "c:\\old\\LVl5.LVL",
     .backdrop = CircleSpecks,
     .backdropColour = Blue,
     .figureX = 110,
     .direction = FacingDown},
    {.file = "c:\\old\\LVl6.LVL", .backdrop = SquareSpecks, .backdropColour = Red, .direction = FacingDown},
    {.file = "c:\\old\\LVl7.LVL", .backdrop = SquareSpecks, .backdropColour = LightGrey},
    {.file = "c:\\old\\LVl8.LVL", .backdrop = CircleSpecks, .backdropColour = White, .chaser = ChaserStart},
    {.file = "c:\\old\\LVl11.LVL", .backdrop = SquareSpecks, .backdropColour = Turquoise, .chaser = ChaserStart},
    {.file = "c:\\old\\LVl5.LVL", .backdrop = SquareSpecks, .backdropColour = LightMagenta, .chaser = ChaserStart},
    {.file = "c:\\old\\LVl3.LVL", .backdrop = CircleSpecks, .backdropColour = Turquoise, .chaser = ChaserStart},
    {.file = "c:\\old\\LVl12.LVL",
     .backdrop = SquareSpecks,
     .backdropColour = Brown,
     .direction = FacingDown,
     .racer = RacerStart},
    {.file = "c:\\old\\LVl5.LVL", .backdrop = SquareSpecks, .backdropColour = Turquoise, .racer = RacerStart},
    {.file = "c:\\old\\LVl8.LVL",
     .backdrop = SquareSpecks,
     .backdropColour = LightMagenta,
     .laserTimer = LaserCountdownStart},
    {.file = "c:\\old\\LVl8.LVL",
     .backdrop = CircleSpecks,
     .backdropColour = Turquoise,
     .laserTimer = LaserCountdownStart},
    {.file = "c:\\old\\LVl11.LVL", .backdrop = SquareSpecks, .backdropColour = Brown, .racer = RacerStart},
    {.file = "c:\\old\\LVl16.LVL", .backdrop = CircleSpecks, .backdropColour = Magenta},
    {.file = "c:\\old\\LVl17.LVL", .backdrop = SquareSpecks, .backdropColour = Turquoise},
    {.file = "c:\\old\\LVl18.LVL", .backdrop = SquareSpecks, .backdropColour = White},
    {.file = "c:\\old\\LVl19.LVL", .backdrop = CircleSpecks, .backdropColour = Blue},
    {.file = "c:\\old\\LVl20.LVL", .backdrop = SquareSpecks, .backdropColour = White},
    {.file = "c:\\old\\LVl20.LVL", .backdrop = CircleSpecks, .backdropColour = LightBlue},
}};

}  // namespace

// 21 is the last number accepted: 22 fails the range test, as does NaN, and 3.5 fails because its
// floor is 3.
const LevelEntry& levelEntry(float level) {
    // The level number is a float like every run field; only whole numbers name an entry.
    if (!(level >= 0 && level < LevelCount) || std::floor(level) != level) {
        throw FatalError("Subscript out of range", "level catalogue");
    }
    // The array's operator[] checks nothing itself, so this conversion and access rely on the test
    // above.
    return Catalogue[static_cast<std::size_t>(level)];
}

// The view points at a string literal, so it may be kept after the call.
std::string_view levelFileName(float level) { return levelEntry(level).file; }

}  // namespace wendle
