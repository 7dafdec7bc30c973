// --help as a player reads it: each option with its value's name, what it does and its
// default, wrapped to a terminal's 80 columns. Made from the option rows alone, so a new
// option needs nothing here.
#pragma once

#include <string>
#include <vector>

#include "app/option_help.h"

namespace wendle {

inline constexpr std::size_t HelpWidth = 80;

// The whole help: the summary, the usage line, the options, then the window's keys.
std::string helpText(const std::string& summary, const std::vector<OptionHelp>& options);

// Words filled into lines of at most `width` columns, every line after the first
// indented by `indent` blanks; a word longer than a line stands alone on its own.
std::string wrapped(const std::string& text, std::size_t indent, std::size_t width);

}  // namespace wendle
