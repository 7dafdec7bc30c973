// Reading a PNG's header, palette and palette indices.
#include "support/png_reader.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "host/png_error.h"

namespace wendle::testing {

namespace {

// The caller keeps the file and closes it; this function frees libpng's two structures on each way
// out. On failure the result may be partly filled.
bool readInto(std::FILE* file, ReadPng& result, PngError& error) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, pngFailed, pngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // A libpng error in a later call jumps back to this setjmp, which then gives a nonzero value,
    // so one branch cleans up for all of them.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    result.width = static_cast<int>(png_get_image_width(png, info));
    result.height = static_cast<int>(png_get_image_height(png, info));
    result.bitDepth = png_get_bit_depth(png, info);
    result.colourType = png_get_color_type(png, info);
    png_colorp colours = nullptr;
    int count = 0;
    // A picture without a palette leaves the count at 0, and the loop adds nothing.
    png_get_PLTE(png, info, &colours, &count);
    for (int i = 0; i < count; ++i) result.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
    if (result.colourType == PNG_COLOR_TYPE_PALETTE) {
        // Spreads pixels of 1, 2 or 4 bits to a byte each, so that a row fills exactly `width`
        // bytes of the indices.
        png_set_packing(png);
        result.indices.resize(static_cast<std::size_t>(result.width) * result.height);
        for (int y = 0; y < result.height; ++y) {
            png_read_row(png, result.indices.data() + static_cast<std::size_t>(y) * result.width, nullptr);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

ReadPng readPng(const std::filesystem::path& path) {
    ReadPng result;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        result.error = "cannot open " + path.string();
        return result;
    }
    PngError error;
    // The text is taken only on failure, so an empty error means the read went through.
    if (!readInto(file, result, error)) result.error = error.text;
    std::fclose(file);
    return result;
}

}  // namespace wendle::testing
