// The run controller's level start and the play loop, unchanged, over a data folder in
// memory. Escape would end the program inside the play loop, so the poll tap takes it
// before the loop sees it; the tap also notes where the figure stood at every key.
#include "editor/test_play.h"

#include <algorithm>
#include <cmath>

#include "game/ending_screen.h"
#include "game/game_session.h"
#include "game/level_attempt.h"
#include "levels/level_catalogue.h"
#include "levels/level_in_memory.h"
#include "levels/playfield_grid.h"
#include "levels/run_state.h"
#include "platform/display.h"
#include "platform/palette_colours.h"
#include "platform/platform.h"
#include "play/colour_probes.h"
#include "play/lasers.h"
#include "platform/keystrokes.h"

namespace wendle {

namespace {

constexpr float TestCharacter = 1;

constexpr auto Left = static_cast<float>(GridLeft);
constexpr auto Top = static_cast<float>(GridTop);
constexpr auto Cell = static_cast<float>(CellSize);
constexpr float FigureBelowCorner = StartFigureY - Top;  // the level start's offset in its cell

struct TestPlayLeft {
    TestPlayInterruption interruption = TestPlayInterruption::None;
};

class RecordingTap : public PollTap {
public:
    RecordingTap(Platform& platform, const RunState& run, const std::function<bool()>& stopRequested)
        : platform_(platform), run_(run), stopRequested_(stopRequested) {}

    void polled(const std::string& key) override {
        polls.push_back(key);
        if (stopRequested_ && stopRequested_()) throw TestPlayLeft{TestPlayInterruption::StopRequested};
        if (platform_.takeCloseRequest()) throw TestPlayLeft{TestPlayInterruption::CloseRequested};
        if (key == keys::Escape) throw TestPlayLeft{};
        // The key is not handled yet: this is where the figure stands before it moves.
        if (!key.empty()) lastSafe = FigureSpot{run_.figureX, run_.figureY, run_.direction};
    }
    std::vector<std::string> polls;
    std::optional<FigureSpot> lastSafe;

private:
    Platform& platform_;
    const RunState& run_;
    const std::function<bool()>& stopRequested_;
};

// Puts the platform back as the editor had it, however the attempt ends.
class PlatformOverlay {
public:
    PlatformOverlay(Platform& platform, DataFolder level, PollTap& tap) : platform_(platform), real_(platform.data()) {
        platform_.useDataFolder(std::move(level));
        platform_.setPollTap(&tap);
    }
    ~PlatformOverlay() {
        platform_.setPollTap(nullptr);
        platform_.useDataFolder(real_);
    }
    PlatformOverlay(const PlatformOverlay&) = delete;
    PlatformOverlay& operator=(const PlatformOverlay&) = delete;

private:
    Platform& platform_;
    DataFolder real_;
};

CellPlace cellAt(float x, float y) {
    const auto column = static_cast<int>(std::floor((x - Left) / Cell));
    const auto row = static_cast<int>(std::floor((y - Top) / Cell));
    return {std::clamp(column, 0, GridColumns - 1), std::clamp(row, 0, GridRows - 1)};
}

bool insideGrid(float x, float y) {
    return x >= Left && y >= Top && x < Left + GridColumns * Cell && y < Top + GridRows * Cell;
}

bool onLaser(const RunState& run, ProbePoint point) {
    for (const LaserBlock& block : laserBlocks()) {
        if (block.level == run.level && point.x >= block.left && point.x <= block.right && point.y >= block.top &&
            point.y <= block.bottom) {
            return true;
        }
    }
    return false;
}

// The play loop returns from the frame whose test fired, so the screen still holds what
// the probe saw; a death the colours do not explain is the chaser's.
TestPlayDeath deathOf(const Display& screen, const RunState& run, std::string_view levelText) {
    const ProbePoint probe = outcomeProbe(run);
    TestPlayDeath death{cellAt(probe.x, probe.y), "the red snail"};
    if (checkOutcome(screen, run) != LevelOutcome::Died) return death;
    const int colour = screen.readPixel(probe.x, probe.y);
    const bool inside = insideGrid(probe.x, probe.y);
    if (colour == palette::White || !inside) {
        death.cause = colour == palette::White ? "the frame" : "the dark beyond the grid";
    } else if (colour == palette::Black) {
        death.cause = "an empty cell";
    } else if (onLaser(run, probe)) {
        death.cause = "a laser";
    } else {
        const std::size_t index = static_cast<std::size_t>(death.cell.row * GridColumns + death.cell.column);
        const std::size_t line = index * 3;  // the editor's form: one code and CR LF a cell
        const bool lava = line < levelText.size() && levelText[line] == '2';
        death.cause = lava ? "lava" : "the red snail's trail";
    }
    return death;
}

}  // namespace

FigureSpot spotAtCell(CellPlace cell, float direction) {
    return {Left + static_cast<float>(cell.column) * Cell,
            Top + FigureBelowCorner + static_cast<float>(cell.row) * Cell, direction};
}

CellPlace cellOfSpot(const FigureSpot& spot) {
    constexpr float FigureMiddle = 5;
    return cellAt(spot.x + FigureMiddle, spot.y + FigureMiddle);
}

TestPlayResult testPlay(Platform& platform, GameSession& session, const TestPlayRequest& request) {
    RunState& run = session.run;
    RunLog& log = session.log;
    RecordingTap tap(platform, run, request.stopRequested);
    TestPlayResult result;
    const int rewindsBefore = log.rewinds;
    {
        const PlatformOverlay overlay(
            platform, levelInMemory(levelFileName(static_cast<float>(request.level)), request.levelText), tap);
        run.character = TestCharacter;
        run.difficulty = NormalDifficulty;
        run.attempts = FirstAttempt;
        run.level = static_cast<float>(request.level);
        result.start = request.from.value_or(request.levelStart);
        std::optional<FigureStart> from;
        if (request.from) from = FigureStart{request.from->x, request.from->y, request.from->direction};
        try {
            result.outcome = attemptLevel(platform, run, log, from);
        } catch (const TestPlayLeft& left) {
            result.outcome.reset();
            result.interruption = left.interruption;
        }
    }
    result.frame = result.outcome ? log.events.back().frame : log.frame;
    result.lastSafe = tap.lastSafe.value_or(result.start);
    result.rewound = log.rewinds != rewindsBefore;
    if (result.outcome == LevelOutcome::Died) result.death = deathOf(platform.screen(), run, request.levelText);
    log.frame = 0;
    result.polls = std::move(tap.polls);
    return result;
}

}  // namespace wendle
