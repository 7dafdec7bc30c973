// Indexed PNG output for the browser build, which has no libpng: the same pixels and
// palette, the picture data in stored (uncompressed) deflate blocks.
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "host/png_writer.h"

namespace wendle {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t BitDepth = 8;
constexpr std::uint8_t PaletteColourType = 3;
constexpr std::uint8_t NoFilter = 0;
// A stored block gives its length in 16 bits, so longer data has to be split.
constexpr std::size_t MaxStoredBlock = 65535;
constexpr std::uint32_t AdlerModulus = 65521;
constexpr std::uint32_t CrcPolynomial = 0xedb88320;
constexpr std::array<std::uint8_t, 2> ZlibHeader{0x78, 0x01};  // deflate, 32K window, no preset dictionary

// Works out the effect of each possible byte once, eight shifts with the low bit leaving first, so
// that crc32 needs one lookup a byte.
std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? CrcPolynomial ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

std::uint32_t crc32(const Bytes& bytes) {
    static const std::array<std::uint32_t, 256> table = crcTable();
    // Starting from all ones makes leading zero bytes count; the result is inverted again at the
    // end.
    std::uint32_t c = 0xffffffff;
    for (std::uint8_t byte : bytes) c = table[(c ^ byte) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffff;
}

std::uint32_t adler32(const Bytes& bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : bytes) {
        // Reducing at every byte keeps both sums below 65521, so each fits its 16-bit half. The
        // single byte 97 gives a = 98 and b = 98, hence 0x00620062.
        a = (a + byte) % AdlerModulus;
        b = (b + a) % AdlerModulus;
    }
    return (b << 16) | a;
}

void putBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length covers the data alone, while the CRC covers type and data, which is why the two are
// joined first.
void putChunk(Bytes& out, std::string_view type, const Bytes& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBigEndian(out, crc32(typed));
}

// Every row behind its filter byte, wrapped as a zlib stream of stored blocks.
Bytes zlibStored(const Bytes& raw) {
    Bytes out(ZlibHeader.begin(), ZlibHeader.end());
    std::size_t at = 0;
    // The body runs at least once, so even empty input gets a final block. A 640x480 picture has
    // 480 rows of 641 bytes, 307680 in all: four full blocks and a last one of 45540.
    do {
        const std::size_t length = std::min(MaxStoredBlock, raw.size() - at);
        const bool last = at + length == raw.size();
        // Bit 0 marks the last block and the zero bits above it mean stored. The rest of the byte
        // is padding, so the length starts on a byte boundary.
        out.push_back(last ? 1 : 0);
        const auto size = static_cast<std::uint16_t>(length);
        const auto complement = static_cast<std::uint16_t>(~size);
        // Deflate wants the length and its complement low byte first, unlike the big-endian
        // numbers of PNG and the Adler sum below.
        for (std::uint16_t half : {size, complement}) {
            out.push_back(static_cast<std::uint8_t>(half & 0xff));
            out.push_back(static_cast<std::uint8_t>(half >> 8));
        }
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    putBigEndian(out, adler32(raw));
    return out;
}

// Builds the whole file in memory in the order PNG requires: the palette must come before the
// picture data. Relies on checkIndexed having passed, since the row iterators aren't checked here.
Bytes pngBytes(const IndexedPicture& picture) {
    Bytes out(Signature.begin(), Signature.end());
    Bytes header;
    putBigEndian(header, static_cast<std::uint32_t>(picture.width));
    putBigEndian(header, static_cast<std::uint32_t>(picture.height));
    // The three zeros are deflate compression, the standard filter method and no interlacing.
    header.insert(header.end(), {BitDepth, PaletteColourType, 0, 0, 0});
    putChunk(out, "IHDR", header);
    Bytes palette;
    for (const Rgb& colour : picture.palette) palette.insert(palette.end(), {colour.r, colour.g, colour.b});
    putChunk(out, "PLTE", palette);
    Bytes raw;
    const auto width = static_cast<std::size_t>(picture.width);
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
        raw.push_back(NoFilter);
        const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y * width);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(width));
    }
    putChunk(out, "IDAT", zlibStored(raw));
    putChunk(out, "IEND", {});
    return out;
}

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void checkIndexed(const IndexedPicture& picture) {
    // The pixel count must match exactly or pngBytes would read past the end or drop pixels; 256
    // colours are the most an 8-bit index can reach.
    if (picture.width <= 0 || picture.height <= 0 || picture.palette.empty() || picture.palette.size() > 256 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        throw std::invalid_argument("not a valid indexed picture");
    }
}

}  // namespace

// The string is only a container for bytes and may hold zeros, so use its size, not a terminator.
std::string encodeIndexedPng(const IndexedPicture& picture) {
    checkIndexed(picture);
    const Bytes bytes = pngBytes(picture);
    return {bytes.begin(), bytes.end()};
}

void writeIndexedPng(const std::filesystem::path& path, const IndexedPicture& picture) {
    checkIndexed(picture);
    // Checked and encoded before the file is opened, so an invalid picture doesn't truncate an
    // existing file.
    const Bytes bytes = pngBytes(picture);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot write " + path.string());
    // Flushing here brings out errors from buffered data while they can still be thrown; the
    // closer ignores what fclose returns.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace wendle
