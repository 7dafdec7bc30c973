// The level editor: `--edit N` opens it on level N's file instead of the title.
#pragma once

#include "editor/setup.h"

namespace wendle {

class Platform;
struct EditorStatus;
struct GameSession;

// Runs until the player leaves (the program ends as endProgram ends it) or the input
// runs out. `status` follows every change, for the state file.
[[noreturn]] void runEditor(Platform& platform, GameSession& session, EditorStatus& status, const EditorSetup& setup);

}  // namespace wendle
