// The program's entry into the game: start-up, then the title loop for ever.
#pragma once

#include <optional>

#include "game/game_session.h"

namespace wendle {

class Platform;

struct GameOptions {
    int warpLevel = 0;  // menu option "1" starts the run at this level
    // A shared level (0 to 21): menu option "1" plays it alone (runOneLevel).
    std::optional<int> sharedLevel = std::nullopt;
};

// Sets the first mode and runs the title loop; the program ends from inside it by
// throwing ProgramEnd. A FatalError from any reader is shown through fatalError.
[[noreturn]] void runProgram(Platform& platform, GameSession& session, const GameOptions& options);

}  // namespace wendle
