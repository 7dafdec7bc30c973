// Text output: the cursor, the cells that printed characters replace, line ends,
// scrolling and the number format of printNumber.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/display.h"
#include "platform/font.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

constexpr float PlainDigitsLimit = 10000000.0f;  // whole numbers below this print without a point
constexpr char UnprintableStandIn = '?';
constexpr std::uint8_t LeftmostPixel = 0x80;

const std::uint8_t* glyphRows(const FontFace& font, unsigned char code) {
    if (code < FirstGlyphCode || code > LastGlyphCode) code = UnprintableStandIn;
    return font.rows + static_cast<std::size_t>((code - FirstGlyphCode) * font.height);
}

std::string magnitudeText(float magnitude) {
    char text[32];
    if (magnitude < PlainDigitsLimit && magnitude == std::trunc(magnitude)) {
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(magnitude));
    } else {
        std::snprintf(text, sizeof text, "%.7G", static_cast<double>(magnitude));
    }
    return text;
}

}  // namespace

std::string formatNumber(float value) {
    const bool negative = value < 0;
    return (negative ? "-" : " ") + magnitudeText(std::fabs(value)) + " ";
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
    printItem(text);
    if (lineEndAfter) lineEnd();
    ++revision_;
}

void Display::printNumber(float value) {
    requireMode("printNumber");
    printItem(formatNumber(value));
    ++revision_;
}

void Display::printItem(std::string_view item) {
    const int columns = modeInfo(*mode_).columns;
    const int cellsLeft = columns - (column_ - 1);
    if (static_cast<long>(item.size()) > cellsLeft && column_ != 1) lineEnd();
    for (const char c : item) printCharacter(static_cast<unsigned char>(c));
}

void Display::printCharacter(unsigned char code) {
    if (wrapPending_) lineEnd();
    const ModeInfo& info = modeInfo(*mode_);
    const std::uint8_t* glyph = glyphRows(*font_, code);
    const PaletteIndex ink = static_cast<PaletteIndex>(textColour_);
    const int left = info.cellWidth * (column_ - 1);
    const int top = info.cellHeight * (row_ - 1);
    for (int y = 0; y < info.cellHeight; ++y) {
        PaletteIndex* out = pixels_.data() + static_cast<std::size_t>((top + y) * width_ + left);
        for (int x = 0; x < GlyphWidth; ++x) out[x] = (glyph[y] & (LeftmostPixel >> x)) ? ink : PaletteIndex{0};
    }
    if (++column_ > info.columns) wrapPending_ = true;
}

void Display::lineEnd() {
    const int scrollBottom = modeInfo(*mode_).rows - 1;
    column_ = 1;
    wrapPending_ = false;
    if (row_ < scrollBottom) {
        ++row_;
        return;
    }
    scrollTextArea();
    row_ = scrollBottom;
}

void Display::scrollTextArea() {
    const ModeInfo& info = modeInfo(*mode_);
    const std::size_t rowPixels = static_cast<std::size_t>(width_ * info.cellHeight);
    const std::size_t areaPixels = rowPixels * static_cast<std::size_t>(info.rows - 1);
    // The bottom row stays where it is; rows 1 to R-1 move up one and the freed row is cleared.
    std::memmove(pixels_.data(), pixels_.data() + rowPixels, areaPixels - rowPixels);
    std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(areaPixels - rowPixels),
              pixels_.begin() + static_cast<std::ptrdiff_t>(areaPixels), PaletteIndex{0});
}

}  // namespace wendle
