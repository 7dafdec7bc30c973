// Text output: the cursor, the cells that printed characters replace, line ends,
// scrolling and the number format of printNumber.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/display.h"
#include "platform/byte_words.h"
#include "platform/font.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

constexpr float PlainDigitsLimit = 10000000.0f;  // whole numbers below this print without a point
constexpr char UnprintableStandIn = '?';
constexpr std::uint8_t LeftmostPixel = 0x80;

using GlyphRowMask = std::array<PaletteIndex, GlyphWidth>;
static_assert(sizeof(GlyphRowMask) == sizeof(std::uint64_t), "a glyph row is painted as one 64-bit word");

using GlyphRowMasks = std::array<GlyphRowMask, 256>;

// For each glyph row byte, 0xFF under every set bit and 0 elsewhere: a row is then
// painted without a branch per pixel.
constexpr GlyphRowMasks makeGlyphRowMasks() {
    GlyphRowMasks masks{};
    for (std::size_t bits = 0; bits < masks.size(); ++bits) {
        for (int x = 0; x < GlyphWidth; ++x) {
            masks[bits][static_cast<std::size_t>(x)] =
                (bits & (LeftmostPixel >> x)) ? PaletteIndex{0xFF} : PaletteIndex{0};
        }
    }
    return masks;
}

constexpr GlyphRowMasks RowMasks = makeGlyphRowMasks();

const std::uint8_t* glyphRows(const FontFace& font, unsigned char code) {
    if (code < FirstGlyphCode || code > LastGlyphCode) code = UnprintableStandIn;
    return font.rows + static_cast<std::size_t>((code - FirstGlyphCode) * font.height);
}

// The sign's cell, the magnitude's digits (31 at most) and the space after them.
constexpr std::size_t NumberTextRoom = 33;
using NumberRoom = std::array<char, NumberTextRoom>;

// The number's text, written into `room`: the status line prints one every frame, and a
// string built of pieces would cost the page's build a trip through the exceptions'
// stubs for each piece.
std::string_view numberText(float value, NumberRoom& room) {
    const float magnitude = std::fabs(value);
    room[0] = value < 0 ? '-' : ' ';
    char* const digits = room.data() + 1;
    const std::size_t digitsRoom = room.size() - 1;  // with the terminating zero snprintf writes
    int written = 0;
    if (magnitude < PlainDigitsLimit && magnitude == std::trunc(magnitude)) {
        written = std::snprintf(digits, digitsRoom, "%ld", static_cast<long>(magnitude));
    } else {
        written = std::snprintf(digits, digitsRoom, "%.7G", static_cast<double>(magnitude));
    }
    // What snprintf kept when it had to cut: all but the terminating zero's cell.
    const auto length = static_cast<std::size_t>(std::clamp(written, 0, static_cast<int>(digitsRoom) - 1));
    digits[length] = ' ';
    return {room.data(), length + 2};
}

}  // namespace

std::string formatNumber(float value) {
    NumberRoom room;
    return std::string(numberText(value, room));
}

void Display::setTextColour(int colour) {
    const ModeInfo& info = requireMode("setTextColour");
    if (colour < 0 || colour >= info.colours) throw FatalError("Illegal function call", "setTextColour");
    textColour_ = colour;
}

void Display::locate(int row, int column) {
    const ModeInfo& info = requireMode("locate");
    if (row < 1 || row > info.rows || column < 1 || column > info.columns) {
        throw FatalError("Illegal function call", "locate");
    }
    row_ = row;
    column_ = column;
    wrapPending_ = false;
}

void Display::printText(std::string_view text, bool lineEndAfter) {
    requireMode("printText");
    bool changed = printItem(text);
    if (lineEndAfter) changed |= lineEnd();
    noteChange(changed);
}

void Display::printNumber(float value) {
    requireMode("printNumber");
    NumberRoom room;
    noteChange(printItem(numberText(value, room)));
}

bool Display::printItem(std::string_view item) {
    const int columns = modeInfo(*mode_).columns;
    const int cellsLeft = columns - (column_ - 1);
    bool changed = false;
    if (static_cast<long>(item.size()) > cellsLeft && column_ != 1) changed = lineEnd();
    for (const char c : item) changed |= printCharacter(static_cast<unsigned char>(c));
    return changed;
}

bool Display::printCharacter(unsigned char code) {
    const bool scrolled = wrapPending_ && lineEnd();
    const ModeInfo& info = modeInfo(*mode_);
    const std::uint8_t* glyph = glyphRows(*font_, code);
    // The ink in every byte: a mask's set bytes keep it, whatever the byte order.
    const std::uint64_t inkBytes = EveryByte * static_cast<PaletteIndex>(textColour_);
    const int left = info.cellWidth * (column_ - 1);
    const int top = info.cellHeight * (row_ - 1);
    std::uint64_t differs = 0;
    for (int y = 0; y < info.cellHeight; ++y) {
        PaletteIndex* out = pixels_.data() + static_cast<std::size_t>((top + y) * width_ + left);
        std::uint64_t row = 0;
        std::memcpy(&row, RowMasks[glyph[y]].data(), sizeof row);
        row &= inkBytes;
        std::uint64_t was = 0;
        std::memcpy(&was, out, sizeof was);
        differs |= was ^ row;
        std::memcpy(out, &row, sizeof row);
    }
    if (++column_ > info.columns) wrapPending_ = true;
    return scrolled || differs != 0;
}

bool Display::lineEnd() {
    const int scrollBottom = modeInfo(*mode_).rows - 1;
    column_ = 1;
    wrapPending_ = false;
    if (row_ < scrollBottom) {
        ++row_;
        return false;
    }
    row_ = scrollBottom;
    return scrollTextArea();
}

bool Display::scrollTextArea() {
    const ModeInfo& info = modeInfo(*mode_);
    const std::size_t rowPixels = static_cast<std::size_t>(width_ * info.cellHeight);
    const std::size_t areaPixels = rowPixels * static_cast<std::size_t>(info.rows - 1);
    PaletteIndex* const area = pixels_.data();
    PaletteIndex* const freed = area + (areaPixels - rowPixels);
    // A text area that reads the same one row up (a blank one) scrolls without a change.
    const bool changed = std::memcmp(area, area + rowPixels, areaPixels - rowPixels) != 0 ||
                         std::any_of(freed, freed + rowPixels, [](PaletteIndex pixel) { return pixel != 0; });
    // The bottom row stays where it is; rows 1 to R-1 move up one and the freed row is cleared.
    std::memmove(area, area + rowPixels, areaPixels - rowPixels);
    std::fill(freed, freed + rowPixels, PaletteIndex{0});
    return changed;
}

}  // namespace wendle
