// The indexed-colour drawing surface: three screen modes, pixels, boxes, circles,
// drawing macros, read-back and text cells. The play loop decides collisions by
// reading back what was painted, so every operation leaves exactly its documented
// palette index in exactly its documented pixels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing_macro.h"
#include "platform/screen_mode.h"
#include "platform/vga_palette.h"
#include "platform/palette_colours.h"

namespace wendle {

struct FontFace;

// A rectangle's outline between two corners, both included, for tables of drawBox calls.
struct BoxOutline {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    int colour = 0;
};

class Display {
public:
    Display();

    // Operations of the game. Coordinates are single precision; each point is rounded
    // half to even and wrapped to a signed 16-bit value before it is used.
    void setScreenMode(ScreenMode mode);  // a no-op for the mode already on
    // Shows the kill colours' entries in their assisted colours (platform/colour_assist.h);
    // the pixels keep their indices.
    void setColourAssist(bool on);
    // Takes over an earlier copy's pixels, palette, text and pen whole (a rewound attempt);
    // the revision still grows past both, so a host sees the change.
    void restore(const Display& earlier);
    void clearScreen();
    void plot(float x, float y, int colour);
    void drawBox(float x1, float y1, float x2, float y2, int colour);
    void fillBox(float x1, float y1, float x2, float y2, int colour);
    void drawCircle(float x, float y, float radius, int colour);
    void drawMacro(std::string_view macro);
    void drawMacro(std::span<const MacroStroke> strokes);  // a macro parsed beforehand
    // As plot(x + dx, y + dy, colour) and then drawMacro(strokes) for each offset in
    // turn, in one call: a repaint draws hundreds of such marks.
    void drawMarks(float x, float y, std::span<const PixelOffset> offsets, int colour,
                   std::span<const MacroStroke> strokes);
    // As plot(x, y, picture[y * pictureWidth + x]) for each pixel of the rectangle
    // (corners included, clipped to the screen and the picture), row by row: a saved
    // screen put back in one call.
    void plotRectangle(std::span<const PaletteIndex> picture, int pictureWidth, int left, int top, int right,
                       int bottom);
    std::int16_t readPixel(float x, float y) const;  // -1 off the screen
    void setTextColour(int colour);
    void locate(int row, int column);
    void printText(std::string_view text, bool lineEnd);
    void printNumber(float value);

    // State, for hosts (presenting), the state file and tests.
    std::optional<ScreenMode> mode() const { return mode_; }
    int width() const;  // 0 before the first mode set
    int height() const;
    const std::vector<PaletteIndex>& pixels() const { return pixels_; }
    const std::array<Rgb, 256>& palette() const { return palette_; }
    int textColour() const { return textColour_; }
    int drawingColour() const { return drawingColour_; }
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }  // one past the last column while a wrap is pending
    bool wrapPending() const { return wrapPending_; }
    int penX() const { return penX_; }
    int penY() const { return penY_; }
    // Grows with every operation that may change pixels, the mode or the palette. Text
    // printed over the same text, a point plotted in the colour it has and a clear of a
    // clear screen leave it as it was: a prompt printed again before every poll must not
    // look to a host like drawing in progress, which keeps it awake.
    std::uint64_t revision() const { return revision_; }

private:
    const ModeInfo& requireMode(const char* operation) const;
    PaletteIndex paintColour(int colour) const { return static_cast<PaletteIndex>(colour & colourMask_); }
    bool onScreen(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_);
    }
    void setPixel(int x, int y, PaletteIndex colour) {
        if (onScreen(x, y)) pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
    }
    void noteChange(bool changed) {
        if (changed) ++revision_;
    }
    void fillClipped(int left, int top, int right, int bottom, PaletteIndex colour);
    void fillColumn(int x, int top, int bottom, PaletteIndex colour);
    void movePen(int x, int y, int colour);
    void centrePen();
    void stroke(const MacroStroke& stroke, PaletteIndex colour);
    bool drawMarksInside(int x, int y, std::span<const PixelOffset> offsets, int colour,
                         std::span<const MacroStroke> strokes);
    // The text helpers return true when a pixel took another colour.
    bool printItem(std::string_view item);
    bool printCharacter(unsigned char code);
    bool lineEnd();
    bool scrollTextArea();

    std::optional<ScreenMode> mode_;
    int width_ = 0;
    int height_ = 0;
    int colourMask_ = 0;
    const FontFace* font_ = nullptr;
    std::vector<PaletteIndex> pixels_;
    std::array<Rgb, 256> palette_{};
    bool colourAssist_ = false;
    int textColour_ = palette::White;
    int drawingColour_ = palette::White;
    int row_ = 1;
    int column_ = 1;
    bool wrapPending_ = false;
    int penX_ = 0;
    int penY_ = 0;
    std::uint64_t revision_ = 0;
};

// The wrap to int16 of whole-number positions, such as the end of a macro stroke.
constexpr std::int16_t wrapToInt16(std::int64_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

// Values whose rounding fits an int32 without wrapping first.
inline constexpr float NearCoordinateRange = 32768.0f;

// toScreenCoordinate for values that need rounding or lie far off the screen.
std::int16_t roundToScreenCoordinate(float value);

// Point conversion shared by every operation: round half to even, wrap to int16.
// Infinities and NaN, which no coordinate of the game reaches, become -32768, off the screen.
inline std::int16_t toScreenCoordinate(float value) {
    // Nearly every coordinate of the game is a whole number, which rounds to itself.
    if (value > -NearCoordinateRange && value < NearCoordinateRange) {
        const auto whole = static_cast<std::int32_t>(value);
        if (static_cast<float>(whole) == value) return wrapToInt16(whole);
    }
    return roundToScreenCoordinate(value);
}

// printNumber's text: sign position, digits, one trailing blank. Whole values below
// 10000000 print as plain digits (" 12 ", "-3 "); any other value prints its magnitude
// with up to 7 significant digits as C's %G does (" 1.5 ", " 1E+07 ", "-1.234568E+07 ").
std::string formatNumber(float value);

}  // namespace wendle
