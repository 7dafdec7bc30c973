// The run timer's bests, lines and state.
#include "app/run_timer.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "levels/level_numbers.h"
#include <stdexcept>

namespace wendle {

namespace {

using Json = nlohmann::ordered_json;

Json framesOrNull(const std::optional<int>& frames) { return frames ? Json(*frames) : Json(nullptr); }

}  // namespace

// Loading goes in two stages because the times can be kept without the run codes, but not the
// codes without the times.
RunTimer::RunTimer(const RunLog& log, std::unique_ptr<BestsStore> store, bool assisted, ParOf par)
    : log_(log), store_(std::move(store)), assisted_(assisted), parOf_(std::move(par)) {
    if (!store_) return;
    try {
        bests_ = store_->load();
    } catch (const std::runtime_error& error) {
        // Bests that are there but cannot be read are not written over either.
        std::cerr << "wendle: bests not kept: " << error.what() << '\n';
        // With the store gone, update() still compares times in memory but returns before any
        // save, and keepsBests() turns false.
        store_.reset();
        return;
    }
    try {
        runs_ = store_->loadRuns();
        // Set only once loadRuns() has returned. Otherwise keepRun() refuses every code, so
        // saveRuns() is never reached and the unread runs are not overwritten.
        runsKept_ = true;
    } catch (const std::runtime_error& error) {
        std::cerr << "wendle: best runs not kept: " << error.what() << '\n';
    }
}

bool RunTimer::keepRun(const LevelSplit& split, std::size_t completion) {
    // An empty codeOf_ must be caught here, since calling an empty std::function throws.
    if (!codeOf_ || !runsKept_) return false;
    std::optional<std::string> code = codeOf_(completion);
    if (!code) return false;
    runs_.keep(split.level, split.difficulty, std::move(*code));
    return true;
}

void RunTimer::update() {
    const RunClock clock = runClockOf(log_);
    // If the log's earlier games hold two completions and one other outcome, gameStart is 3 and
    // earlierCompletions_ becomes 2. The new game's first completion then asks codeOf_ for number
    // 2, not 0.
    if (gameStart_ != log_.gameStart) {
        gameStart_ = log_.gameStart;  // a new game: its completions are offered from its first
        seen_ = 0;
        // The recorder counts the completions of every game of the run.
        earlierCompletions_ = static_cast<std::size_t>(
            std::count_if(log_.events.begin(), log_.events.begin() + static_cast<std::ptrdiff_t>(gameStart_),
                          [](const OutcomeEvent& event) { return event.outcome == LevelOutcome::Completed; }));
    }
    bool beaten = false;
    bool runBeaten = false;
    // seen_ moves past skipped levels too, so a completion is offered once however often update()
    // runs.
    for (; seen_ < clock.levels.size(); ++seen_) {
        const LevelSplit& split = clock.levels[seen_];
        // counts() comes first because offer() changes bests_: an assisted time must not reach it.
        if (!counts(split) || !bests_.offer(split.level, split.difficulty, split.frames)) continue;
        beaten = true;
        if (store_ && keepRun(split, earlierCompletions_ + seen_)) runBeaten = true;
    }
    if (!beaten || !store_) return;
    std::optional<std::string> failure = store_->save(bests_);
    // The codes are written only after the times were saved without failure.
    if (!failure && runBeaten) failure = store_->saveRuns(runs_);
    // A failure is reported only if the save before it did not fail: fail, fail, success, fail
    // prints two messages.
    if (failure && !saveFailed_) std::cerr << "wendle: bests not saved: " << *failure << '\n';
    saveFailed_ = failure.has_value();
}

// Merges the kept best with this run's counting times, so the answer does not depend on update()
// having run first. With 900 kept and 850 just played it gives 850; in an assisted run it stays
// 900.
std::optional<int> RunTimer::bestOf(const RunClock& clock, const LevelSplit& split) const {
    std::optional<int> best = bests_.best(split.level, split.difficulty);
    for (const LevelSplit& other : clock.levels) {
        if (!counts(other) || other.level != split.level || other.difficulty != split.difficulty) continue;
        best = std::min(best.value_or(other.frames), other.frames);
    }
    return best;
}

std::string RunTimer::splitLine(const LevelSplit& split) const {
    std::string line = "Level " + std::to_string(shownLevel(split.level)) + ' ' + clockText(split.frames);
    // The difference is positive when slower than par: 500 frames against 450 gives 50.
    if (const auto par = parOf_(split.level))
        line += " par " + clockText(*par) + ' ' + clockDifference(split.frames - *par);
    return line;
}

std::vector<std::string> RunTimer::lines() const {
    const RunClock clock = runClockOf(log_);
    std::vector<std::string> lines{"Run " + clockText(clock.run) + "  Level " + clockText(clock.level)};
    if (clock.levels.empty()) return lines;
    for (const LevelSplit& level : clock.levels) lines.push_back(splitLine(level));
    const LevelSplit& last = clock.levels.back();
    if (const auto best = bestOf(clock, last)) {
        // A time that only equals an older best is also marked "this run"; an assisted one is not,
        // even when equal.
        lines.push_back("Best " + clockText(*best) + (*best == last.frames && counts(last) ? "  this run" : ""));
    }
    return lines;
}

Json RunTimer::json() const {
    const RunClock clock = runClockOf(log_);
    Json levels = Json::array();
    for (const LevelSplit& split : clock.levels) levels.push_back(split.frames);
    Json best = nullptr;
    Json par = nullptr;
    // Both stay null until a level is completed, as back() needs a non-empty list.
    if (!clock.levels.empty()) {
        best = framesOrNull(bestOf(clock, clock.levels.back()));
        par = framesOrNull(parOf_(clock.levels.back().level));
    }
    return Json{{"levels", std::move(levels)}, {"run", clock.run}, {"best", std::move(best)}, {"par", std::move(par)}};
}

Json RunTimer::jsonWithSplitLevels() const {
    Json state = json();
    Json levels = Json::array();
    for (const LevelSplit& split : runClockOf(log_).levels) {
        Json level{{"level", split.level}, {"difficulty", split.difficulty}};
        // Written only when true, and for each level of an assisted run as well as for a rewound
        // one.
        if (!counts(split)) level["assisted"] = true;
        levels.push_back(std::move(level));
    }
    state["splitLevels"] = std::move(levels);
    return state;
}

}  // namespace wendle
