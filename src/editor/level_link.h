// The editor's share links: `l` makes the link of the grid (with its proof while it is
// proven), and `--import` starts from a code's cells. The codes themselves are the
// application's to make and read; the editor only asks.
#pragma once

#include <optional>
#include <string>

#include "editor/grid.h"
#include "demo/proof_replayer.h"

namespace wendle {

class LevelLinker {
public:
    virtual ~LevelLinker() = default;
    // The link of `cells` as level `level` (0 to 21); `proof`, when given, is the demo
    // that proves them.
    virtual std::string linkOf(int level, const GridCells& cells, const std::vector<DemoStep>* proof) const = 0;
};

// A code's level opened in the editor: its cells, and its proof when it has one.
struct SharedImport {
    GridCells cells{};
    std::optional<ProofDemo> proof;
};

}  // namespace wendle
