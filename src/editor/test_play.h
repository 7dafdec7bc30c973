// Test-play: the edited level played exactly as a run plays level N, then back to the
// editor on any outcome or on Escape.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/level_outcome.h"

namespace wendle {

class Platform;
struct GameSession;

struct TestPlayResult {
    std::optional<LevelOutcome> outcome;  // nothing: left with Escape
    int frame = 0;                        // the frame the attempt ended in, from 1
    std::vector<std::string> polls;       // every pollKey result of the attempt
};

// Plays `levelText` as level `level` with character 1 in normal mode: the run's level
// pause, reset, cleared screen, level setup and play loop. The outcome is logged in the
// session as a run logs it; the level file the game reads is a scratch copy.
TestPlayResult testPlay(Platform& platform, GameSession& session, int level, std::string_view levelText);

}  // namespace wendle
