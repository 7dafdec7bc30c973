// Indexed PNG output through libpng.
#include "host/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/disk_file_system.h"
#include "host/output_file.h"
#include "host/png_error.h"

namespace wendle {

namespace {

// Turns a palette picture into PNG bytes in memory, then hands them to the shared output writer.
// encodeIndexedPng checks the picture and owns the byte string, the palette and the error buffer;
// writePng drives libpng, which delivers its output through this callback. A libpng failure jumps
// back into writePng, which returns false, and the kept message becomes an exception in the
// caller.
void appendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Given because libpng, passed a null flush function, may fall back to its own, which takes the io
// pointer for a FILE.
void flushNothing(png_structp) {}

bool writePng(std::string& bytes, const IndexedPicture& picture, const png_color* palette, PngError& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, pngFailed, pngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // Later libpng errors land here too. Both pointers are set before setjmp and left alone until
    // cleanup, so they still hold after the jump.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, appendToString, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, static_cast<int>(picture.palette.size()));
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) {
        png_write_row(png, picture.pixels.data() + static_cast<std::size_t>(y) * picture.width);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

void checkIndexed(const IndexedPicture& picture) {
    // The signs are tested before the casts below rely on them. The exact pixel count keeps
    // writePng's row pointers inside the buffer: 320 by 200 needs 64000 entries.
    if (picture.width <= 0 || picture.height <= 0 || picture.palette.empty() || picture.palette.size() > 256 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        throw std::invalid_argument("not a valid indexed picture");
    }
}

std::vector<png_color> pngPalette(const IndexedPicture& picture) {
    std::vector<png_color> palette;
    for (const Rgb& colour : picture.palette) palette.push_back({colour.r, colour.g, colour.b});
    return palette;
}

}  // namespace

std::string encodeIndexedPng(const IndexedPicture& picture) {
    checkIndexed(picture);
    const std::vector<png_color> palette = pngPalette(picture);
    std::string bytes;
    PngError error;
    if (!writePng(bytes, picture, palette.data(), error)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + error.text);
    }
    return bytes;
}

// Encoded whole first: a disk that fills up half-way then leaves the old file, not a torn one.
void writeIndexedPng(const std::filesystem::path& path, const IndexedPicture& picture) {
    // The temporary file system lives until the whole expression ends, so it outlasts the write.
    writeOutputFile(*makeDiskFileSystem(), path, encodeIndexedPng(picture), "");
}

}  // namespace wendle
