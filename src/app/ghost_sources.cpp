// A proof that did not hold when the run was checked is no ghost: it is left out here
// rather than replayed again.
#include "app/ghost_sources.h"

#include "app/editor_proof_text.h"
#include "app/run_links.h"
#include "app/shared_levels.h"
#include "levels/level_catalogue.h"

namespace wendle {

GhostSources ghostSources(const std::filesystem::path& dataFolder, const SharedPlay* shared, const RunPlay* run) {
    GhostSources sources;
    if (run != nullptr && run->check.completed) {
        const int level = run->check.level;
        const std::string_view fileName = levelFileName(static_cast<float>(level));
        sources.runLink = GhostProof{level, run->levelText, editorProofOfPolls(level, fileName, run->code.keys).steps};
    }
    if (shared != nullptr && shared->status.proven && shared->code.proof)
        sources.shared = GhostProof{shared->status.level, shared->levelText, *shared->code.proof};
    const bool otherCells = shared != nullptr || (run != nullptr && run->code.cells);
    if (!otherCells) sources.shippedDemos = dataFolder;
    return sources;
}

}  // namespace wendle
