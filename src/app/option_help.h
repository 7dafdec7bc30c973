// One option as --help and the manual page list it, apart from how the command line
// parses it.
#pragma once

#include <string>

namespace wendle {

struct OptionHelp {
    std::string names;      // "--scale", or every name: "-h,--help"
    std::string valueName;  // "N", "FILE"; empty for a flag
    std::string description;
    std::string defaultValue;  // empty when there is none to show
};

}  // namespace wendle
