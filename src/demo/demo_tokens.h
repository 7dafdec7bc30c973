// The names a demo file gives keystrokes: the named-key table shared by the reader and the recorder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendle {

// The keystroke a named token stands for ("<up>" -> code 0, 72), or nothing for an unknown name.
std::optional<std::string> keystrokeForName(std::string_view token);

// True for a character that stands for itself in a demo (printable ASCII, except the
// characters the format itself uses).
bool isPlainDemoCharacter(char c);

// How a demo writes a keystroke: the character itself or its <name>; nothing for a
// keystroke the format cannot express.
std::optional<std::string> demoTokenForKeystroke(const std::string& keystroke);

inline constexpr std::string_view ShiftToken = "<shift>";

}  // namespace wendle
