// Fuzz target: the recovery file's header and grid, as the editor offers them at the
// next open. A text it takes must give a grid of tile codes and empty cells and a time
// of printable characters only (it is drawn in the prompt); written back by the
// editor's own writer, the grid must read the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "editor/grid.h"
#include "editor/recovery.h"
#include "levels/tile_marks.h"
#include "support/crash_file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wendle;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path levelFile = "/data/old/LVl1.LVL";
    const auto found = recoveryInText(text, levelFile);
    if (!found) return 0;
    for (const char cell : found->cells) {
        if (cell != EmptyCell && tileKindOf(std::string_view(&cell, 1)) == nullptr) std::abort();
    }
    for (const char c : found->written) {
        if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) > '~') std::abort();
    }
    testing::CrashFileSystem files;
    const RecoveryFile recovery("/state", levelFile);
    if (recovery.write(files, found->cells, found->written)) std::abort();
    const auto again = recovery.read(files);
    if (!again || again->cells != found->cells || again->written != found->written) std::abort();
    return 0;
}
