// The indexed-colour drawing surface: three screen modes, pixels, boxes, circles,
// drawing macros, read-back and text cells. The play loop decides collisions by
// reading back what was painted, so every operation leaves exactly its documented
// palette index in exactly its documented pixels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/screen_mode.h"

namespace wendle {

struct Rgb {
    std::uint8_t r, g, b;  // 8-bit intensities
};

class Display {
public:
    Display();

    // Operations of the game. Coordinates are single precision; each point is rounded
    // half to even and wrapped to a signed 16-bit value before it is used.
    void setScreenMode(ScreenMode mode);  // a no-op for the mode already on
    void clearScreen();
    void plot(float x, float y, int colour);
    void drawBox(float x1, float y1, float x2, float y2, int colour);
    void fillBox(float x1, float y1, float x2, float y2, int colour);
    void drawCircle(float x, float y, float radius, int colour);
    void drawMacro(std::string_view macro);
    std::int16_t readPixel(float x, float y) const;  // -1 off the screen
    void setTextColour(int colour);
    void locate(int row, int column);
    void printText(std::string_view text, bool lineEnd);
    void printNumber(float value);

    // State, for hosts (presenting), the state file and tests.
    std::optional<ScreenMode> mode() const { return mode_; }
    int width() const;   // 0 before the first mode set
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
    // Grows with every change of pixels or mode, so a host presents only what changed.
    std::uint64_t revision() const { return revision_; }

private:
    std::optional<ScreenMode> mode_;
    std::vector<PaletteIndex> pixels_;
    std::array<Rgb, 256> palette_{};
    int textColour_ = 15;
    int drawingColour_ = 15;
    int row_ = 1;
    int column_ = 1;
    bool wrapPending_ = false;
    int penX_ = 0;
    int penY_ = 0;
    std::uint64_t revision_ = 0;
};

// Point conversion shared by every operation: round half to even, wrap to int16.
std::int16_t toScreenCoordinate(float value);

}  // namespace wendle
