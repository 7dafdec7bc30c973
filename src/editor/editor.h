// The level editor: `--edit N` opens it on level N's file instead of the title.
#pragma once

#include <filesystem>
#include <functional>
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
    FileSystem* files = nullptr;              // where levels, proofs and recovery files are read and saved
    const ProofReplayer* replayer = nullptr;  // none: no level is ever proven
    // Where the unsaved grid goes when the program is stopped by a signal; empty: nowhere.
    std::filesystem::path recoveryFolder;
    // True once a signal (a shutdown, a logout) asks the program to end: the editor
    // keeps the unsaved grid in the recovery folder and ends at once. None: never.
    std::function<bool()> stopRequested;
    // A program that can end without warning (a page closed or reloaded) keeps the unsaved
    // grid in the recovery folder after every change instead, and forgets it once saved.
    bool recoverEveryChange = false;
    std::optional<int> copyFrom;           // --from: another level whose cells are copied in at the start
    const LevelLinker* linker = nullptr;   // none: `l` has no link to give
    std::optional<SharedImport> imported;  // --import: cells to start from, unsaved
};

// Runs until the player leaves (the program ends as endProgram ends it) or the input
// runs out. `status` follows every change, for the state file.
[[noreturn]] void runEditor(Platform& platform, GameSession& session, EditorStatus& status, const EditorSetup& setup);

}  // namespace wendle
