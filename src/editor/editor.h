// The level editor: `--edit N` opens it on level N's file instead of the title.
#pragma once

#include <optional>

#include "editor/level_link.h"

namespace wendle {

class FileSystem;
class Platform;
class ProofReplayer;
struct EditorStatus;
struct GameSession;

struct EditorSetup {
    int level = 0;
    FileSystem* files = nullptr;              // where levels and proofs are read and saved
    const ProofReplayer* replayer = nullptr;  // none: no level is ever proven
    const LevelLinker* linker = nullptr;      // none: `l` has no link to give
    std::optional<SharedImport> imported;     // --import: cells to start from, unsaved
};

// Runs until the player leaves (the program ends as endProgram ends it) or the input
// runs out. `status` follows every change, for the state file.
[[noreturn]] void runEditor(Platform& platform, GameSession& session, EditorStatus& status, const EditorSetup& setup);

}  // namespace wendle
