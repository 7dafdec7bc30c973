// The ghost: the figure of a level's proof, where it stood at the same frame of its own
// attempt. Each level's proof is replayed headless once, the first time the level is
// played, through the one proof replay and its bound on work.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/proof_replay.h"
#include "demo/demo_script.h"
#include "game/game_session.h"
#include "host/ghost_outline.h"

namespace wendle {

// A proof the ghost may run: keys from the title on, over a level's file.
struct GhostProof {
    int level = 0;  // 0 to 21
    std::string levelText;
    std::vector<DemoStep> steps;
};

// Where a run's ghosts come from. For each level the first of these with a proof that
// completes it: the run link being played, the player's best attempt, a shared level's
// proof, the level's shipped demo.
struct GhostSources {
    std::optional<GhostProof> runLink;
    // The player's best attempt at a level (0 to 21) and difficulty, where one is kept.
    std::function<std::optional<GhostProof>(int level, int difficulty)> best;
    std::optional<GhostProof> shared;
    // The data folder whose level demos prove its levels; none when the level played is
    // not the shipped one.
    std::optional<std::filesystem::path> shippedDemos;
};

class GhostRace {
public:
    // dataFolder: where the title picture is for the replays.
    GhostRace(const GameSession& session, std::filesystem::path dataFolder, GhostSources sources)
        : session_(session), replayer_(std::move(dataFolder)), sources_(std::move(sources)) {}

    // Where the ghost stands now: nothing outside play, on a level with no proof, or once
    // its proof has completed the level.
    std::optional<FigureAt> spot() const;
    // The ghost's box in the picture, as the figure's would be painted there.
    std::optional<GhostBox> box() const;
    // The state's ghost object: {x, y}, or null where there is no ghost.
    nlohmann::ordered_json json() const;

private:
    const std::optional<FigureTrace>& traceFor(int level, int difficulty) const;
    std::optional<FigureTrace> firstProven(int level, int difficulty) const;

    const GameSession& session_;
    HeadlessProofReplayer replayer_;
    GhostSources sources_;
    // Each level and difficulty's trace once replayed; nothing: no proof completes it.
    mutable std::map<std::pair<int, int>, std::optional<FigureTrace>> traces_;
};

}  // namespace wendle
