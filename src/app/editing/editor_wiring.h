// What the level editor runs with in every program that carries it (the desktop, Node
// and the page's editor): its files, the proof replay, the links and the level of
// --import. Each program adds only what it alone has (signals, a recovery folder).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/editing/editor_level_linker.h"
#include "app/proof_replay.h"
#include "editor/editor.h"

namespace wendle {

struct CommandLine;
struct SharedLevel;

class EditorWiring {
public:
    // `imported`: the level of --import, read once before the program started; null for none.
    EditorWiring(const CommandLine& line, std::unique_ptr<FileSystem> files, std::string shareBase,
                 const SharedLevel* imported);
    EditorWiring(const EditorWiring&) = delete;
    EditorWiring& operator=(const EditorWiring&) = delete;

    // Points into this wiring, which must outlive the editor.
    EditorSetup setup() const;

private:
    const CommandLine& line_;
    std::unique_ptr<FileSystem> files_;
    HeadlessProofReplayer replayer_;
    EditorLevelLinker linker_;
    std::optional<SharedImport> imported_;
};

}  // namespace wendle
