// The run timer of --timer: the run's clock, each completed level's best and par, the
// lines the window shows over its border and the state's "timer" object. It reads the
// outcome log the game keeps and keeps the bests in their store; it draws nothing into
// the game.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/level_bests.h"
#include "app/par_frames.h"
#include "app/run_clock.h"

namespace wendle {

// A level's par frames, by the game's level number; none when it has none.
using ParOf = std::function<std::optional<int>(int level)>;

class RunTimer {
public:
    // store: none for a run that neither reads nor writes bests (headless, unless asked).
    // assisted: a run whose times are never bests. par: the shipped levels' unless given
    // (a shared level's is its proof's). The log must outlive the timer.
    RunTimer(const RunLog& log, std::unique_ptr<BestsStore> store, bool assisted, ParOf par = &parFrames);

    // Takes in the levels completed since the last look: a time that beats the level's best
    // becomes it, and the store keeps them. Says once on standard error when it cannot.
    void update();

    // What the window shows: the run's and the level's time, then each completed level's
    // time and par in the order they came, then the last one's best. The window keeps the
    // first line and as many of the last as it has room for.
    std::vector<std::string> lines() const;

    // {levels: [frames of each completed level], run, best, par}: best and par are the last
    // completed level's (null before one, best null without one).
    nlohmann::ordered_json json() const;

    // As json(), with "splitLevels": [{level, difficulty} of each completed level, and
    // assisted: true where its time is no best] beside it, for a host that keeps bests of
    // its own.
    nlohmann::ordered_json jsonWithSplitLevels() const;

    // The kept best of a level (0 to 21) at a difficulty, as read when the run began.
    std::optional<int> keptBest(int level, int difficulty) const { return bests_.best(level, difficulty); }

    // The run code of the keys of each completed level's completing attempt, by its place
    // among the run's completions (from 0), where there is one: a beaten best keeps it
    // beside the bests. Without it only the times are kept.
    using CompletionCode = std::function<std::optional<std::string>(std::size_t completion)>;
    void keepRunsFrom(CompletionCode codeOf) { codeOf_ = std::move(codeOf); }
    bool keepsBests() const { return store_ != nullptr; }
    // The kept best attempt's run code at a level and difficulty, as kept so far.
    std::optional<std::string> keptRun(int level, int difficulty) const { return runs_.code(level, difficulty); }

private:
    // A completed level's time, its par and the difference.
    std::string splitLine(const LevelSplit& split) const;
    // Keeps the code of a beaten best's attempt, when there is one; true when it did.
    bool keepRun(const LevelSplit& split, std::size_t completion);
    // The level's best counting this run's times too (an assisted run's never).
    std::optional<int> bestOf(const RunClock& clock, const LevelSplit& split) const;
    // Whether a time may be a best: not in an assisted run, nor a level played with rewind.
    bool counts(const LevelSplit& split) const { return !assisted_ && !split.assisted; }

    const RunLog& log_;
    std::unique_ptr<BestsStore> store_;
    bool assisted_;
    ParOf parOf_;
    LevelBests bests_;
    std::size_t gameStart_ = 0;           // the log's game whose completions are being offered
    std::size_t seen_ = 0;                // its completed levels already offered to the bests
    std::size_t earlierCompletions_ = 0;  // the run's completions before that game
    BestRuns runs_;
    bool runsKept_ = false;  // the store's best runs were read, so they may be written
    CompletionCode codeOf_;
    bool saveFailed_ = false;
};

}  // namespace wendle
