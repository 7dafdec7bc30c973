// What the program hands the editor: the level, where its files are, and the seams
// (proof replay, share links, the stop signal) only the application can fill.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "editor/level_link.h"

namespace wendle {

class FileSystem;
class ProofReplayer;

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
    bool assisted = false;                 // slow play: a test-play's completion proves nothing
};

}  // namespace wendle
