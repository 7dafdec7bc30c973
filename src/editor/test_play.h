// Test-play: the edited level played exactly as a run plays level N, then back to the
// editor on any outcome or on Escape; or, for trying a part, from another spot.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/grid.h"
#include "play/level_outcome.h"

namespace wendle {

class Platform;
struct GameSession;

// Where the figure stands and which way it faces, in the run state's terms.
struct FigureSpot {
    float x = 0;
    float y = 0;
    float direction = 0;
    bool operator==(const FigureSpot&) const = default;
};

// What ended a test-play from outside the game: the window's close button or a signal.
enum class TestPlayInterruption { None, CloseRequested, StopRequested };

// Where and of what the figure died: the cell in front of it and what was there.
struct TestPlayDeath {
    CellPlace cell;
    std::string cause;  // "lava", "a laser", "an empty cell", "the frame", "the red snail"
};

struct TestPlayResult {
    std::optional<LevelOutcome> outcome;  // nothing: left with Escape or interrupted
    int frame = 0;                        // the frame the attempt ended in, from 1
    std::vector<std::string> polls;       // every pollKey result of the attempt
    TestPlayInterruption interruption = TestPlayInterruption::None;
    std::optional<TestPlayDeath> death;  // with outcome Died
    FigureSpot start;                    // where the attempt began
    FigureSpot lastSafe;                 // where the figure stood before its last move
    bool rewound = false;                // it went back with rewind: it proves nothing
};

struct TestPlayRequest {
    int level = 0;
    std::string_view levelText;
    std::optional<FigureSpot> from;  // nothing: the level's own start
    FigureSpot levelStart;           // where the level's setup puts the figure
    // Looked at on every poll; true ends the test-play at once.
    std::function<bool()> stopRequested;
};

// Plays the request's text as its level with character 1 in normal mode: the run's level
// pause, reset, cleared screen, level setup and play loop (with the figure moved to
// `from` after the setup). The outcome is logged in the session as a run logs it; the
// level file the game reads is held in memory.
TestPlayResult testPlay(Platform& platform, GameSession& session, const TestPlayRequest& request);

// The figure's spot at the corner of a cell, as the level start puts it in the first.
FigureSpot spotAtCell(CellPlace cell, float direction);
// The cell under the middle of the figure at a spot.
CellPlace cellOfSpot(const FigureSpot& spot);

}  // namespace wendle
