// The key table. Letters work in either case, so Caps Lock does not stop the editor;
// arrows and F1 are the platform's two-character keystrokes (code 0, scan code).
#include "editor/keys.h"

#include <array>
#include <string_view>

#include "editor/grid.h"

namespace wendle {

namespace {

using namespace std::string_view_literals;

// Turns keystrokes into editor commands by searching one fixed table, and sorts the answer to the
// save prompt by itself. A keystroke outside the table gives no command, while at the prompt
// anything but y or n, Escape included, means stay.
struct KeyBinding {
    std::string_view keystroke;
    EditorCommand command;
    char code = 0;
};

// The sv suffix keeps the leading zero byte, where a plain literal would end at it and give an
// empty keystroke. The size must match the entries: a larger one would add bindings with an empty
// keystroke and the command Up.
constexpr std::array<KeyBinding, 27> Bindings{{
    {"\0H"sv, EditorCommand::Up},       {"\0P"sv, EditorCommand::Down},
    {"\0K"sv, EditorCommand::Left},     {"\0M"sv, EditorCommand::Right},
    {"1", EditorCommand::SetCell, '1'}, {"2", EditorCommand::SetCell, '2'},
    {"3", EditorCommand::SetCell, '3'}, {"4", EditorCommand::SetCell, '4'},
    {"5", EditorCommand::SetCell, '5'}, {"0", EditorCommand::SetCell, EmptyCell},
    {"u", EditorCommand::Undo},         {"U", EditorCommand::Undo},
    {"r", EditorCommand::Redo},         {"R", EditorCommand::Redo},
    {"t", EditorCommand::TestPlay},     {"T", EditorCommand::TestPlay},
    {"s", EditorCommand::Save},         {"S", EditorCommand::Save},
    {"c", EditorCommand::Convert},      {"C", EditorCommand::Convert},
    {"h", EditorCommand::Help},         {"H", EditorCommand::Help},
    {"\0;"sv, EditorCommand::Help},  // F1
    {"?", EditorCommand::Help},         {"\x1b", EditorCommand::Leave},
    {"l", EditorCommand::ShareLink},    {"L", EditorCommand::ShareLink},
}};

}  // namespace

std::optional<EditorKey> editorKeyFor(const std::string& keystroke) {
    for (const KeyBinding& binding : Bindings) {
        // The whole keystroke is compared, length included, so "H" is Help while "\0H" is Up.
        if (keystroke == binding.keystroke) return EditorKey{binding.command, binding.code};
    }
    return std::nullopt;
}

SaveAnswer saveAnswerFor(const std::string& keystroke) {
    if (keystroke == "y" || keystroke == "Y") return SaveAnswer::Yes;
    if (keystroke == "n" || keystroke == "N") return SaveAnswer::No;
    return SaveAnswer::Stay;
}

}  // namespace wendle
