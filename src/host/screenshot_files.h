// Screenshots of the window: the game's own pixels at the game's resolution, and the same
// at the 4:3 shape the window shows, under numbered names that never replace a file.
#pragma once

#include <filesystem>

#include "host/pictures_folder.h"
#include "host/png_writer.h"

namespace wendle {

class FileSystem;

struct ScreenshotPaths {
    std::filesystem::path screen;  // wendle-NNNN.png, the game's resolution
    std::filesystem::path shaped;  // wendle-NNNN-4x3.png
};

// The picture stretched to 4:3 by whole rows and columns: as wide as the screen at 640
// pixels or more (320 doubles), each output row and column a copy of the nearest source one.
IndexedPicture shapedTo4By3(const IndexedPicture& picture);

// Writes both pictures into the folder under the first number whose names are both free,
// each atomically (a crash leaves no file or a whole one) and renamed without replacing,
// so a file that appears meanwhile is not replaced either. Throws std::runtime_error
// naming the file on failure.
ScreenshotPaths saveScreenshot(FileSystem& files, const IndexedPicture& picture, const std::filesystem::path& folder);
// The same on the disk.
ScreenshotPaths saveScreenshot(const IndexedPicture& picture, const std::filesystem::path& folder);

// The pictures folder (see pictures_folder.h), made when missing. Throws
// std::runtime_error when nothing names one or it cannot be made.
std::filesystem::path screenshotFolder(const PicturesLookup& lookup);

}  // namespace wendle
