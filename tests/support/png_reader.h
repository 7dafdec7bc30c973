// Reads a PNG back through libpng: the program's --screen pictures and the title art.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vga_palette.h"

namespace wendle::testing {

struct ReadPng {
    int width = 0, height = 0, bitDepth = 0, colourType = 0;  // as the file says
    std::vector<std::uint8_t> indices;  // a palette picture's indices, one byte a pixel, row by row
    std::vector<Rgb> palette;
    std::string error;  // empty when the file was read
};

// A picture of fewer bits a pixel is unpacked to a byte each; other kinds of picture
// give their header and palette only.
ReadPng readPng(const std::filesystem::path& path);

}  // namespace wendle::testing
