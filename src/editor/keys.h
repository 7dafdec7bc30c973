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
    TestPlay,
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

// The answers of the "Save? Y/N" prompt; any other key keeps the editor open.
enum class SaveAnswer { Yes, No, Stay };
SaveAnswer saveAnswerFor(const std::string& keystroke);

}  // namespace wendle
