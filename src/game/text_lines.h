// Prints a page of text lines from the cursor down, each with a line end.
#pragma once

#include <span>
#include <string_view>

#include "platform/display.h"

namespace wendle {

inline void printLines(Display& screen, std::span<const std::string_view> lines) {
    for (std::string_view line : lines) screen.printText(line, true);
}

}  // namespace wendle
