// The manual page wendle(6), written from the same option table as --help so the two
// always list the same options with the same words and defaults.
#pragma once

#include <string>
#include <vector>

#include "app/option_help.h"

namespace wendle {

// What the page says that the options do not.
struct ManualFacts {
    std::string version;            // "1.0.0"
    std::string date;               // the release, "2026-12-21"
    std::string dataBesideProgram;  // "../share/wendle"
    std::string builtInData;        // the folder built in
};

// The page as roff source for man(1).
std::string manualPage(const std::vector<OptionHelp>& options, const ManualFacts& facts);

// Text made safe for roff: backslashes and hyphens escaped, no line taken for a request.
std::string roffText(const std::string& text);

}  // namespace wendle
