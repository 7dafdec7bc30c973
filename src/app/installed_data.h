// Where the game's data is when --data is not given. An installed program carries its
// data in a fixed place relative to itself, so a prefix that is moved or unpacked
// anywhere still works; otherwise the folder its main names counts (the source tree's
// data/ for the build tree's program, the installed folder for the installed one).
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

// The same for this process, whose program is what /proc/self/exe names, with the
// folder its main builds in (empty when it has none).
std::filesystem::path defaultDataFolder(const std::filesystem::path& builtIn);

}  // namespace wendle
