// Numbered screenshot files.
#include "host/screenshot_files.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "host/disk_file_system.h"
#include "host/pictures_folder.h"
#include "platform/atomic_file.h"
#include "platform/file_system.h"

namespace wendle {

namespace {

// Saves one picture twice, with its own pixels and stretched to 4:3, under a shared number. Both
// PNGs are encoded before any name is tried, so a failed encoding leaves no file. saveScreenshot
// then walks the numbers upwards and treats the two files as a pair, taking the first away again
// when the second cannot be placed.
constexpr int MinShapedWidth = 640;
constexpr int MaxNumber = 9999;

std::string numbered(int number, const char* suffix) {
    char name[32];
    std::snprintf(name, sizeof name, "wendle-%04d%s.png", number, suffix);
    return name;
}

// Writes the file whole under its name unless a file has the name: false when one does.
bool writeNew(FileSystem& files, const std::filesystem::path& path, const std::string& bytes) {
    // This early look only spares a write; a file that appears after it is left to the Keep mode
    // and the second look below.
    if (files.exists(path)) return false;
    const std::optional<std::string> failed = writeFileAtomically(files, path, bytes, WhenNamed::Keep);
    if (!failed) return true;
    if (files.exists(path)) return false;  // taken meanwhile
    throw std::runtime_error(*failed + " (" + path.parent_path().string() + ")");
}

}  // namespace

IndexedPicture shapedTo4By3(const IndexedPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0) return picture;
    IndexedPicture shaped;
    // Widened by a whole factor: 320 gives 640, 200 gives 600, and 800 stays, since 640 / 800 is 0
    // and is raised to 1.
    shaped.width = picture.width * std::max(1, MinShapedWidth / picture.width);
    shaped.height = shaped.width * 3 / 4;
    shaped.palette = picture.palette;
    shaped.pixels.resize(static_cast<std::size_t>(shaped.width) * shaped.height);
    for (int y = 0; y < shaped.height; ++y) {
        // Division rounds down, so the source row stays below the picture's height: from 200 rows
        // to 480, rows 0 to 2 read row 0 and row 479 reads row 199.
        const int sourceY = y * picture.height / shaped.height;
        for (int x = 0; x < shaped.width; ++x) {
            const int sourceX = x * picture.width / shaped.width;
            shaped.pixels[static_cast<std::size_t>(y) * shaped.width + x] =
                picture.pixels[static_cast<std::size_t>(sourceY) * picture.width + sourceX];
        }
    }
    return shaped;
}

ScreenshotPaths saveScreenshot(FileSystem& files, const IndexedPicture& picture, const std::filesystem::path& folder) {
    const std::string screen = encodeIndexedPng(picture);
    const std::string shaped = encodeIndexedPng(shapedTo4By3(picture));
    for (int number = 1; number <= MaxNumber; ++number) {
        ScreenshotPaths paths{folder / numbered(number, ""), folder / numbered(number, "-4x3")};
        // The shaped name is looked at first, so a number with only that name taken is passed over
        // before the screen file is written.
        if (files.exists(paths.shaped) || !writeNew(files, paths.screen, screen)) continue;
        try {
            if (writeNew(files, paths.shaped, shaped)) return paths;
        } catch (...) {
            // Removes the half this call wrote, then lets the original error go on.
            files.remove(paths.screen);
            throw;
        }
        // The shaped name was taken after the look above, so this number is given up and the next
        // one tried.
        files.remove(paths.screen);
    }
    throw std::runtime_error("no free screenshot name left in " + folder.string());
}

ScreenshotPaths saveScreenshot(const IndexedPicture& picture, const std::filesystem::path& folder) {
    const std::unique_ptr<FileSystem> disk = makeDiskFileSystem();
    return saveScreenshot(*disk, picture, folder);
}

std::filesystem::path screenshotFolder(const PicturesLookup& lookup) {
    const std::optional<std::filesystem::path> folder = picturesFolder(lookup);
    if (!folder) throw std::runtime_error("no pictures folder: neither XDG_PICTURES_DIR nor HOME is set");
    std::error_code error;
    // A folder already there is no error, and missing parents are made too.
    std::filesystem::create_directories(*folder, error);
    if (error) throw std::runtime_error("cannot make the pictures folder " + folder->string() + ": " + error.message());
    return *folder;
}

}  // namespace wendle
