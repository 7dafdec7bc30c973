// Writes an indexed-colour picture as a PNG file: each pixel's value is its palette index.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/display.h"

namespace wendle {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row
    std::vector<Rgb> palette;          // 1 to 256 entries
};

// Throws std::runtime_error naming the file when it cannot be written.
void writeIndexedPng(const std::filesystem::path& path, const IndexedPicture& picture);

// The display's current screen with the palette of its mode (256 entries in 320 x 200,
// 16 in the 16-colour modes); nothing before the first mode set.
std::optional<IndexedPicture> pictureOf(const Display& display);

}  // namespace wendle
