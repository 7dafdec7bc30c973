// Fuzz target: a level file read and painted, through the data folder and from memory.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "levels/level_catalogue.h"
#include "levels/level_file_reader.h"
#include "levels/run_state.h"
#include "levels/tile_renderer.h"
#include "null_host.h"
#include "support/temp_data_folder.h"
#include "platform/platform.h"
#include "platform/program_end.h"

namespace {

namespace fs = std::filesystem;
using namespace wendle;

constexpr float GridLeft = 100;
constexpr float GridTop = 50;
constexpr float GridLastColumn = 210;

const fs::path& dataFolder() {
    static const wendle::testing::TempDataFolder folder;
    return folder.path();
}

// "c:\old\LVl1.LVL" -> DATA/old/LVl1.LVL
fs::path hostPathOf(std::string_view gameName) {
    std::string relative(gameName.substr(gameName.find('\\') + 1));
    for (char& c : relative) {
        if (c == '\\') c = '/';
    }
    return dataFolder() / relative;
}

void checkCursor(const RunState& run) {
    const bool inGrid = std::isfinite(run.tileX) && std::isfinite(run.tileY) && run.tileX >= GridLeft &&
                        run.tileX <= GridLastColumn && run.tileY >= GridTop;
    if (!inGrid) std::abort();
}

// Paints the bytes through the data folder as the game does; false on a fatal error.
bool paintFromFile(Platform& platform, RunState& run, std::string_view bytes) {
    std::ofstream(hostPathOf(levelFileName(run.level)), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    try {
        paintLevel(platform, run);
    } catch (const FatalError&) {
        return false;
    }
    checkCursor(run);
    return true;
}

// The same bytes from memory must give the same screen and the same cursor.
void paintFromMemory(const Display& fromFile, const RunState& fileRun, std::string_view bytes) {
    Display display;
    display.setScreenMode(ScreenMode::Mode320x200x256);
    RunState run = fileRun;
    ByteViewBuffer buffer(bytes);
    LevelFileReader reader(buffer);
    paintTiles(display, reader, run, "memory");
    if (display.pixels() != fromFile.pixels() || run.tileX != fileRun.tileX || run.tileY != fileRun.tileY) {
        std::abort();
    }
}

}  // namespace

// The first byte picks the level (and so the file name), the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzz::NullHost host;
    Platform platform(host, DataFolder(dataFolder()));
    platform.screen().setScreenMode(ScreenMode::Mode320x200x256);
    RunState run;
    run.level = static_cast<float>(data[0] % LevelCount);
    if (paintFromFile(platform, run, bytes)) paintFromMemory(platform.screen(), run, bytes);
    return 0;
}
