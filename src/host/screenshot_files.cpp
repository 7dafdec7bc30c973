// Numbered screenshot files.
#include "host/screenshot_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <stdexcept>
#include <string>

#include "host/pictures_folder.h"

namespace wendle {

namespace {

constexpr int MinShapedWidth = 640;
constexpr int MaxNumber = 9999;

std::string numbered(int number, const char* suffix) {
    char name[32];
    std::snprintf(name, sizeof name, "wendle-%04d%s.png", number, suffix);
    return name;
}

// Creates the file if no file of that name exists: false when one does.
bool claim(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno == EEXIST) return false;
    throw std::runtime_error("cannot write " + path.string() + ": " +
                             std::error_code(errno, std::generic_category()).message());
}

}  // namespace

IndexedPicture shapedTo4By3(const IndexedPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0) return picture;
    IndexedPicture shaped;
    shaped.width = picture.width * std::max(1, MinShapedWidth / picture.width);
    shaped.height = shaped.width * 3 / 4;
    shaped.palette = picture.palette;
    shaped.pixels.resize(static_cast<std::size_t>(shaped.width) * shaped.height);
    for (int y = 0; y < shaped.height; ++y) {
        const int sourceY = y * picture.height / shaped.height;
        for (int x = 0; x < shaped.width; ++x) {
            const int sourceX = x * picture.width / shaped.width;
            shaped.pixels[static_cast<std::size_t>(y) * shaped.width + x] =
                picture.pixels[static_cast<std::size_t>(sourceY) * picture.width + sourceX];
        }
    }
    return shaped;
}

ScreenshotPaths saveScreenshot(const IndexedPicture& picture, const std::filesystem::path& folder) {
    for (int number = 1; number <= MaxNumber; ++number) {
        ScreenshotPaths paths{folder / numbered(number, ""), folder / numbered(number, "-4x3")};
        if (!claim(paths.screen)) continue;
        if (!claim(paths.shaped)) {
            std::filesystem::remove(paths.screen);
            continue;
        }
        try {
            writeIndexedPng(paths.screen, picture);
            writeIndexedPng(paths.shaped, shapedTo4By3(picture));
        } catch (...) {
            std::error_code ignored;
            std::filesystem::remove(paths.screen, ignored);
            std::filesystem::remove(paths.shaped, ignored);
            throw;
        }
        return paths;
    }
    throw std::runtime_error("no free screenshot name left in " + folder.string());
}

std::filesystem::path screenshotFolder(const PicturesLookup& lookup) {
    const std::optional<std::filesystem::path> folder = picturesFolder(lookup);
    if (!folder) throw std::runtime_error("no pictures folder: neither XDG_PICTURES_DIR nor HOME is set");
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    if (error) throw std::runtime_error("cannot make the pictures folder " + folder->string() + ": " + error.message());
    return *folder;
}

}  // namespace wendle
