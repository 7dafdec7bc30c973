// A proof that did not hold when the run was checked is no ghost: it is left out here
// rather than replayed again.
#include "app/ghost_sources.h"

#include "app/editor_proof_text.h"
#include "app/run_links.h"
#include "app/run_timer.h"
#include "share/run_code.h"
#include "app/shared_levels.h"

namespace wendle {

namespace {

// A kept best's code that no longer reads, or is of other cells, is no ghost.
std::optional<GhostProof> bestProof(const std::filesystem::path& dataFolder, const RunTimer& timer, int level,
                                    int difficulty) {
    const std::optional<std::string> code = timer.keptRun(level, difficulty);
    if (!code) return std::nullopt;
    try {
        const RunCode run = readRunCode(*code);
        if (run.cells || run.level - 1 != level) return std::nullopt;
        return GhostProof{level, shippedLevelText(dataFolder, level), proofStepsOfKeys(level, run.keys)};
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

GhostSources ghostSources(const std::filesystem::path& dataFolder, const SharedPlay* shared, const RunPlay* run,
                          const RunTimer* timer) {
    GhostSources sources;
    if (run != nullptr && run->check.completed)
        sources.runLink =
            GhostProof{run->check.level, run->levelText, proofStepsOfKeys(run->check.level, run->code.keys)};
    if (shared != nullptr && shared->status.proven && shared->code.proof)
        sources.shared = GhostProof{shared->status.level, shared->levelText, *shared->code.proof};
    const bool otherCells = shared != nullptr || (run != nullptr && run->code.cells);
    if (otherCells) return sources;
    sources.shippedDemos = dataFolder;
    if (timer != nullptr) {
        sources.best = [dataFolder, timer](int level, int difficulty) {
            return bestProof(dataFolder, *timer, level, difficulty);
        };
    }
    return sources;
}

}  // namespace wendle
