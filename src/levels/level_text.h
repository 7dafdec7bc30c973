// The level file as the editor and a shared level write it: one code per line, CR LF line
// ends, the cells row by row, then the end code. The shipped files are in this form too.
#pragma once

#include <span>
#include <string>

namespace wendle {

std::string levelFileText(std::span<const char> cells);

}  // namespace wendle
