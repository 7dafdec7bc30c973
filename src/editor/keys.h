// The editor's keys: what each keystroke asks for.
#pragma once

#include <optional>
#include <string>

namespace wendle {

enum class EditorCommand {
    Up,
    Down,
    Left,
    Right,
    SetCell,
    Undo,
    Redo,
    TestPlay,        // from the level's start, or after a death from the last safe spot
    RestartTest,     // from the level's start, always
    TestFromCursor,  // from the cursor's cell, for trying a part: never a proof
    Fill,
    Rectangle,
    Clear,
    CopyLevel,
    ToggleOverlay,
    Save,
    Convert,
    Help,
    ShareLink,
    Leave
};

struct EditorKey {
    EditorCommand command = EditorCommand::Help;
    char code = 0;  // for SetCell: the cell's new code
};

std::optional<EditorKey> editorKeyFor(const std::string& keystroke);

// The answers of a Y/N prompt; any other key keeps the editor as it was.
enum class SaveAnswer { Yes, No, Stay };
SaveAnswer saveAnswerFor(const std::string& keystroke);

}  // namespace wendle
