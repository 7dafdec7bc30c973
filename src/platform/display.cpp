// The display surface: screen modes, point conversion, pixels, boxes and read-back.
// The play loop decides collisions from readPixel, so it and the painting below work
// straight on the pixel buffer.
#include "platform/display.h"

#include <algorithm>
#include <cmath>

#include "platform/font.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

constexpr double CoordinateModulus = 65536.0;
constexpr float NearRange = 32768.0f;  // values whose rounding fits an int32 without wrapping first
constexpr int InitialTextColour = 15;
constexpr int InitialDrawingColour = 15;

}  // namespace

std::int16_t wrapToInt16(std::int64_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

std::int16_t toScreenCoordinate(float value) {
    // lrint rounds half to even in the default rounding mode, which the program never changes.
    if (std::fabs(value) < NearRange) return wrapToInt16(static_cast<std::int32_t>(std::lrint(value)));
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
    palette_ = modePalette(mode);
    textColour_ = InitialTextColour;
    drawingColour_ = InitialDrawingColour;
    row_ = 1;
    column_ = 1;
    wrapPending_ = false;
    centrePen();
    ++revision_;
}

void Display::clearScreen() {
    requireMode("clearScreen");
    std::fill(pixels_.begin(), pixels_.end(), PaletteIndex{0});
    row_ = 1;
    column_ = 1;
    wrapPending_ = false;
    centrePen();
    drawingColour_ = textColour_;
    ++revision_;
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
    pixels_[static_cast<std::size_t>(py * width_ + px)] = paintColour(colour);
    ++revision_;
}

void Display::fillClipped(int left, int top, int right, int bottom, PaletteIndex colour) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_ - 1);
    bottom = std::min(bottom, height_ - 1);
    if (left > right || top > bottom) return;
    for (int y = top; y <= bottom; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y * width_);
        std::fill(row + left, row + right + 1, colour);
    }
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
    fillClipped(bx, top, bx, bottom, paint);
    fillClipped(ax, top, ax, bottom, paint);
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
