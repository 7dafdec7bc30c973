// Text that came from a file or a code, made safe to print or draw: a byte outside
// printable ASCII becomes \xNN, so no escape sequence reaches a terminal and no stray
// byte a title or a message.
#pragma once

#include <string>
#include <string_view>

namespace wendle {

std::string escapedText(std::string_view text);

}  // namespace wendle
