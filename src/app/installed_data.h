// Where the game's data is when --data is not given. An installed program carries its
// data in a fixed place relative to itself, so a prefix that is moved or unpacked
// anywhere still works; a program run from its build tree uses the folder built in.
#pragma once

#include <filesystem>

namespace wendle {

struct DataLookup {
    std::filesystem::path programFile;    // the running executable
    std::filesystem::path besideProgram;  // relative to the program's folder, as installed
    std::filesystem::path builtIn;        // the folder named when the program was built
};

// The installed folder beside the program when it holds the title picture, else the
// folder built in.
std::filesystem::path defaultDataFolder(const DataLookup& lookup);

// The same for this process: the program is what /proc/self/exe names.
std::filesystem::path defaultDataFolder();

}  // namespace wendle
