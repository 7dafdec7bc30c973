// Fuzz target: user-dirs.dirs, whose XDG_PICTURES_DIR line says where screenshots go. A
// line the reader takes must give an absolute folder, $HOME's own folder below the home
// it was given, and never a path a shell would have expanded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/pictures_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wendle;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path home = "/home/player";
    const auto folder = picturesFolderInUserDirs(text, home);
    if (!folder) return 0;
    if (!folder->is_absolute()) std::abort();
    const std::string named = folder->string();
    if (named.find('\n') != std::string::npos) std::abort();  // one line gives one value
    // A value is read as text, "$HOME" at its start the one thing that stands for more:
    // with another home the same text names the same folder unless it was below the home.
    const auto elsewhere = picturesFolderInUserDirs(text, "/elsewhere");
    if (!elsewhere) std::abort();
    if (named.starts_with(home.string())) return 0;
    if (*elsewhere != *folder) std::abort();
    return 0;
}
