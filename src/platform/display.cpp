// The display surface: screen modes, point conversion, pixels, boxes and read-back.
// The play loop decides collisions from readPixel, so it and the painting below work
// straight on the pixel buffer.
#include "platform/display.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/byte_words.h"
#include "platform/colour_assist.h"
#include "platform/font.h"
#include "platform/program_end.h"
#include "platform/palette_colours.h"

namespace wendle {

namespace {

constexpr double CoordinateModulus = 65536.0;
constexpr int InitialTextColour = palette::White;
constexpr int InitialDrawingColour = palette::White;

std::array<Rgb, 256> shownPalette(ScreenMode mode, bool colourAssist) {
    return colourAssist ? withAssistedColours(modePalette(mode)) : modePalette(mode);
}

constexpr std::size_t WordBytes = sizeof(std::uint64_t);
constexpr int AllColoursMask = 0xFF;

// Most fills are a tile's width, too short to pay for a call to memset: two
// overlapping word stores cover any span of one to two words.
void fillSpan(PaletteIndex* first, std::size_t count, PaletteIndex colour) {
    if (count >= WordBytes && count <= 2 * WordBytes) {
        const std::uint64_t word = EveryByte * colour;
        std::memcpy(first, &word, WordBytes);
        std::memcpy(first + count - WordBytes, &word, WordBytes);
        return;
    }
    std::fill_n(first, count, colour);
}

}  // namespace

std::int16_t roundToScreenCoordinate(float value) {
    // lrint rounds half to even in the default rounding mode, which the program never changes.
    if (std::fabs(value) < NearCoordinateRange) return wrapToInt16(static_cast<std::int32_t>(std::lrint(value)));
    if (!std::isfinite(value)) return INT16_MIN;
    // Every float is exact as a double, so the remainder is exact too.
    const double wrapped = std::fmod(std::nearbyint(static_cast<double>(value)), CoordinateModulus);
    return wrapToInt16(static_cast<std::int32_t>(wrapped));
}

Display::Display() = default;

int Display::width() const { return width_; }
int Display::height() const { return height_; }

const ModeInfo& Display::requireMode(const char* operation) const {
    if (!mode_) throw FatalError("Illegal function call", operation);
    return modeInfo(*mode_);
}

void Display::setScreenMode(ScreenMode mode) {
    if (mode_ == mode) return;
    const ModeInfo& info = modeInfo(mode);
    mode_ = mode;
    width_ = info.width;
    height_ = info.height;
    colourMask_ = info.colours - 1;
    font_ = fontFaceFor(info.cellHeight);
    pixels_.assign(static_cast<std::size_t>(width_ * height_), 0);
    palette_ = shownPalette(mode, colourAssist_);
    textColour_ = InitialTextColour;
    drawingColour_ = InitialDrawingColour;
    row_ = 1;
    column_ = 1;
    wrapPending_ = false;
    centrePen();
    ++revision_;
}

void Display::restore(const Display& earlier) {
    const std::uint64_t revision = std::max(revision_, earlier.revision_);
    *this = earlier;
    revision_ = revision + 1;
}

void Display::setColourAssist(bool on) {
    if (colourAssist_ == on) return;
    colourAssist_ = on;
    if (!mode_) return;
    palette_ = shownPalette(*mode_, on);
    ++revision_;
}

void Display::clearScreen() {
    requireMode("clearScreen");
    // Clearing starts at the first lit pixel: a clear screen stays as it was.
    const auto lit = std::find_if(pixels_.begin(), pixels_.end(), [](PaletteIndex pixel) { return pixel != 0; });
    std::fill(lit, pixels_.end(), PaletteIndex{0});
    const bool changed = lit != pixels_.end();
    row_ = 1;
    column_ = 1;
    wrapPending_ = false;
    centrePen();
    drawingColour_ = textColour_;
    noteChange(changed);
}

void Display::centrePen() {
    penX_ = width_ / 2;
    penY_ = height_ / 2;
}

void Display::movePen(int x, int y, int colour) {
    penX_ = x;
    penY_ = y;
    drawingColour_ = paintColour(colour);
}

void Display::plot(float x, float y, int colour) {
    requireMode("plot");
    const int px = toScreenCoordinate(x);
    const int py = toScreenCoordinate(y);
    movePen(px, py, colour);
    if (!onScreen(px, py)) return;
    PaletteIndex& pixel = pixels_[static_cast<std::size_t>(py * width_ + px)];
    noteChange(pixel != paintColour(colour));
    pixel = paintColour(colour);
}

void Display::plotRectangle(std::span<const PaletteIndex> picture, int pictureWidth, int left, int top, int right,
                            int bottom) {
    requireMode("plot");
    if (pictureWidth <= 0) return;
    const int pictureHeight = static_cast<int>(picture.size() / static_cast<std::size_t>(pictureWidth));
    const auto colourAt = [&](int x, int y) {
        return picture[static_cast<std::size_t>(y) * static_cast<std::size_t>(pictureWidth) + x];
    };
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, pictureWidth - 1);
    bottom = std::min(bottom, pictureHeight - 1);
    if (left > right || top > bottom) return;
    const int shownRight = std::min(right, width_ - 1);
    for (int y = top; y <= std::min(bottom, height_ - 1) && left <= shownRight; ++y) {
        PaletteIndex* const row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        const PaletteIndex* const from = &picture[static_cast<std::size_t>(y) * static_cast<std::size_t>(pictureWidth)];
        // Every index fits a 256-colour screen as it is.
        if (colourMask_ == AllColoursMask) {
            std::memcpy(row + left, from + left, static_cast<std::size_t>(shownRight - left + 1));
        } else {
            for (int x = left; x <= shownRight; ++x) row[x] = paintColour(from[x]);
        }
    }
    // Where plotting the last pixel would leave the pen.
    movePen(right, bottom, colourAt(right, bottom));
    ++revision_;
}

void Display::fillClipped(int left, int top, int right, int bottom, PaletteIndex colour) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_ - 1);
    bottom = std::min(bottom, height_ - 1);
    if (left > right || top > bottom) return;
    const auto count = static_cast<std::size_t>(right - left + 1);
    // Locals, not members: every pixel store may alias any byte, members included.
    const std::ptrdiff_t width = width_;
    PaletteIndex* row = pixels_.data() + top * width + left;
    for (int y = top; y <= bottom; ++y, row += width) fillSpan(row, count, colour);
}

// One pixel wide: a store per row, where a row fill would cost a call per pixel.
void Display::fillColumn(int x, int top, int bottom, PaletteIndex colour) {
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(width_)) return;
    top = std::max(top, 0);
    bottom = std::min(bottom, height_ - 1);
    if (top > bottom) return;
    const std::ptrdiff_t width = width_;  // a local: the stores may alias any member
    PaletteIndex* pixel = pixels_.data() + top * width + x;
    for (int y = top; y <= bottom; ++y, pixel += width) *pixel = colour;
}

void Display::drawBox(float x1, float y1, float x2, float y2, int colour) {
    requireMode("drawBox");
    const int ax = toScreenCoordinate(x1), ay = toScreenCoordinate(y1);
    const int bx = toScreenCoordinate(x2), by = toScreenCoordinate(y2);
    const int left = std::min(ax, bx), right = std::max(ax, bx);
    const int top = std::min(ay, by), bottom = std::max(ay, by);
    const PaletteIndex paint = paintColour(colour);
    // Every edge takes the same colour, so the order of the edges leaves no trace.
    fillClipped(left, by, right, by, paint);
    fillClipped(left, ay, right, ay, paint);
    fillColumn(bx, top, bottom, paint);
    fillColumn(ax, top, bottom, paint);
    movePen(bx, by, colour);
    ++revision_;
}

void Display::fillBox(float x1, float y1, float x2, float y2, int colour) {
    requireMode("fillBox");
    const int ax = toScreenCoordinate(x1), ay = toScreenCoordinate(y1);
    const int bx = toScreenCoordinate(x2), by = toScreenCoordinate(y2);
    fillClipped(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by), paintColour(colour));
    movePen(bx, by, colour);
    ++revision_;
}

std::int16_t Display::readPixel(float x, float y) const {
    const int px = toScreenCoordinate(x);
    const int py = toScreenCoordinate(y);
    if (onScreen(px, py)) return pixels_[static_cast<std::size_t>(py * width_ + px)];
    requireMode("readPixel");
    return -1;
}

}  // namespace wendle
