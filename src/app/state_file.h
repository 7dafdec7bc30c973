// The state file: how the program ended, the screen mode, the run state, the text
// cursor, the outcome log and the clocks, as one JSON object.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/run_timer.h"
#include "app/shared_levels.h"
#include "editor/status.h"
#include "game/game.h"
#include "platform/display.h"
#include "platform/program_end.h"

namespace wendle {

class GhostRace;
struct RunCheck;
struct ReplayStatus;

struct StateReport {
    const ProgramEnd& end;
    const Display& display;
    const GameSession& session;
    std::uint64_t polls = 0;
    double virtualSeconds = 0;
    double wallSeconds = 0;
    // Window runs: how often the sound output fell behind; none in headless runs.
    std::optional<std::uint64_t> audioUnderruns;
    // With --edit: the editor object.
    const EditorStatus* editor = nullptr;
    // With --play-shared: the shared object.
    const SharedLevelStatus* shared = nullptr;
    // The player had paused the game when the report was made.
    bool paused = false;
    // Slow play (--speed below 100): the run's outcomes are no proof of anything. A run
    // that rewound is assisted too, whatever this says.
    bool assisted = false;
    // With the timer on: the timer object.
    const RunTimer* timer = nullptr;
    // With --run-links: the run_link (null until an attempt completes its level).
    const std::optional<std::string>* runLink = nullptr;
    // With --play-run: the run_check object.
    const RunCheck* runCheck = nullptr;
    // With the ghost on: the ghost object.
    const GhostRace* ghost = nullptr;
    // With --replay: the replay object.
    const ReplayStatus* replay = nullptr;
};

// A single-precision value as the shortest number that reads back to the same float;
// whole values are written without a fraction.
nlohmann::ordered_json floatJson(float value);

nlohmann::ordered_json stateJson(const StateReport& report);

// The state file's whole text: JSON, with a line feed at the end.
std::string stateFileText(const StateReport& report);

}  // namespace wendle
