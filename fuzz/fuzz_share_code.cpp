// Fuzz target: share codes and links, the one input that comes from strangers. A code is
// read whole or refused with a ShareCodeError; one that is read writes back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "share/share_code.h"
#include "share/share_link.h"
#include "share/shared_level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wendle;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string code = shareCodeInText(text);
    SharedLevel level;
    try {
        level = readShareCode(code);
    } catch (const ShareCodeError& error) {
        if (std::string_view(error.what()).find("share code refused: ") != 0) std::abort();
        return 0;
    }
    if (level.level < 1 || level.level > 22) std::abort();
    for (const char cell : level.cells) {
        if (cell < '0' || cell > '5') std::abort();
    }
    // Only one text reads as each level: the code must be the one this program writes.
    if (shareCodeOf(level) != code) std::abort();
    if (sharedCellsOfLevelFile(levelFileOfSharedCells(level.cells)) != level.cells) std::abort();
    return 0;
}
