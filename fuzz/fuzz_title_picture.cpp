// Fuzz target: the title picture file, read field by field and painted through the data folder.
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

#include "game/title_picture.h"
#include "game/title_picture_reader.h"
#include "null_host.h"
#include "support/temp_data_folder.h"
#include "platform/data_folder.h"
#include "platform/platform.h"
#include "platform/program_end.h"

namespace {

namespace fs = std::filesystem;
using namespace wendle;

// Far more fields than a picture of the screen holds; the loop only guards the target.
constexpr int MaxFieldsRead = 1 << 20;

const fs::path& dataFolder() {
    static const wendle::testing::TempDataFolder folder;
    return folder.path();
}

// Every field reads as a number or an infinity, never as NaN, and the input always
// ends in a FatalError once only separators are left.
void readEveryField(std::string_view bytes) {
    TitlePictureReader reader(bytes, "memory");
    try {
        for (int read = 0; read < MaxFieldsRead; ++read) {
            if (std::isnan(reader.next())) std::abort();
        }
    } catch (const FatalError&) {
        return;
    }
    // More fields than bytes: the reader stopped consuming its input.
    if (bytes.size() < static_cast<std::size_t>(MaxFieldsRead)) std::abort();
}

void paintThroughDataFolder(std::string_view bytes) {
    std::ofstream(dataFolder() / std::string(TitlePictureFile), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    fuzz::NullHost host;
    Platform platform(host, DataFolder(dataFolder()));
    try {
        drawTitlePicture(platform);
    } catch (const FatalError&) {
        // A picture without its end marker: the game reports it, the target moves on.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (std::isnan(parsePictureField(bytes))) std::abort();
    readEveryField(bytes);
    paintThroughDataFolder(bytes);
    return 0;
}
