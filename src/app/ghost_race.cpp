// The ghost's replays are made where the live run first needs them, so a run that never
// reaches a level never replays its proof.
#include "app/ghost_race.h"

#include <stdexcept>

#include "app/run_links.h"
#include "app/shared_levels.h"
#include "app/state_file.h"
#include "host/headless/replay_turns.h"
#include "levels/level_catalogue.h"
#include "platform/display.h"
#include "play/figure.h"

namespace wendle {

namespace {

// The level's shipped demo over its shipped file; nothing when either cannot be read.
std::optional<GhostProof> shippedProof(const std::filesystem::path& dataFolder, int level) {
    try {
        std::optional<std::vector<DemoStep>> steps = shippedDemoOf(dataFolder, level).steps;
        if (!steps) return std::nullopt;
        return GhostProof{level, shippedLevelText(dataFolder, level), std::move(*steps)};
    } catch (const std::runtime_error&) {
        return std::nullopt;  // no ghost rather than no game
    }
}

}  // namespace

// Each source is read only when those before it prove nothing (the shipped demo and the
// best are files).
std::optional<FigureTrace> GhostRace::firstProven(int level, int difficulty) const {
    auto traced = [&](const std::optional<GhostProof>& proof) -> std::optional<FigureTrace> {
        if (!proof || proof->level != level) return std::nullopt;
        return replayer_.figureTrace(level, proof->levelText, proof->steps);
    };
    if (auto trace = traced(sources_.runLink)) return trace;
    if (sources_.best) {
        if (auto trace = traced(sources_.best(level, difficulty))) return trace;
    }
    if (auto trace = traced(sources_.shared)) return trace;
    if (sources_.shippedDemos) return traced(shippedProof(*sources_.shippedDemos, level));
    return std::nullopt;
}

const std::optional<FigureTrace>& GhostRace::traceFor(int level, int difficulty) const {
    const auto key = std::make_pair(level, difficulty);
    auto found = traces_.find(key);
    if (found == traces_.end()) {
        // Asked for where a picture is presented, which in the page may be a browser's
        // callback: the trace's replay must not stop there for a turn.
        const ReplayTurnsHeld noTurns;
        found = traces_.emplace(key, firstProven(level, difficulty)).first;
    }
    return found->second;
}

std::optional<FigureAt> GhostRace::spot() const {
    const int frame = session_.log.frame;
    const RunState& run = session_.run;
    if (frame <= 0 || run.level < 0 || run.level >= static_cast<float>(LevelCount)) return std::nullopt;
    const std::optional<FigureTrace>& trace = traceFor(static_cast<int>(run.level), static_cast<int>(run.difficulty));
    if (!trace || static_cast<std::size_t>(frame) > trace->size()) return std::nullopt;
    return (*trace)[static_cast<std::size_t>(frame) - 1];
}

std::optional<GhostBox> GhostRace::box() const {
    const std::optional<FigureAt> at = spot();
    if (!at) return std::nullopt;
    const FigureBox size = figureBox(at->direction);
    const int ax = toScreenCoordinate(at->x), ay = toScreenCoordinate(at->y);
    const int bx = toScreenCoordinate(at->x + size.width), by = toScreenCoordinate(at->y + size.height);
    return GhostBox{std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

nlohmann::ordered_json GhostRace::json() const {
    const std::optional<FigureAt> at = spot();
    if (!at) return nullptr;
    return nlohmann::ordered_json{{"x", floatJson(at->x)}, {"y", floatJson(at->y)}};
}

}  // namespace wendle
