// Circles and drawing macros: the outlines of the circle-speck backdrop and the
// short strokes of the tile marks, both painted from the pen.
#include <algorithm>
#include <array>
#include <cctype>

#include "platform/display.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

constexpr int AspectOne = 256;

// Vertical circle offsets shrink by the mode's aspect so circles look round on
// pixels that are taller than wide.
constexpr int scaleVertical(int offset, int aspect) {
    const int scaled = aspect * offset + AspectOne / 2;
    return scaled >= 0 ? scaled / AspectOne : -((-scaled + AspectOne - 1) / AspectOne);
}

struct MacroDirection {
    char letter;
    int dx;
    int dy;
};

// The eight compass strokes of the drawing-macro language; the game uses U and R.
constexpr std::array<MacroDirection, 8> MacroDirections{{
    {'U', 0, -1},
    {'D', 0, 1},
    {'L', -1, 0},
    {'R', 1, 0},
    {'E', 1, -1},
    {'F', 1, 1},
    {'G', -1, 1},
    {'H', -1, -1},
}};

// Longer counts are cut here: a stroke of this length already leaves every screen.
constexpr long MaxStrokeCount = 65535;

const MacroDirection* macroDirection(char letter) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (const MacroDirection& direction : MacroDirections) {
        if (direction.letter == upper) return &direction;
    }
    return nullptr;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the decimal count after a command letter, blanks before it skipped; 1 when
// there is none.
long readCount(std::string_view macro, std::size_t& at) {
    while (at < macro.size() && macro[at] == ' ') ++at;
    if (at >= macro.size() || !isDigit(macro[at])) return 1;
    long count = 0;
    for (; at < macro.size() && isDigit(macro[at]); ++at) {
        count = std::min(MaxStrokeCount, count * 10 + (macro[at] - '0'));
    }
    return count;
}

}  // namespace

void Display::drawCircle(float x, float y, float radius, int colour) {
    const ModeInfo& info = requireMode("drawCircle");
    const int cx = toScreenCoordinate(x);
    const int cy = toScreenCoordinate(y);
    const int r = toScreenCoordinate(radius);
    if (r < 0) throw FatalError("Illegal function call", "drawCircle");
    const PaletteIndex paint = paintColour(colour);
    const int k = info.circleAspect;
    int p = 0, q = r, d = 1 - r;
    while (true) {
        const int sp = scaleVertical(p, k), sq = scaleVertical(q, k);
        setPixel(cx + q, cy - sp, paint);
        setPixel(cx - p, cy - sq, paint);
        setPixel(cx - q, cy + sp, paint);
        setPixel(cx + p, cy + sq, paint);
        setPixel(cx + p, cy - sq, paint);
        setPixel(cx - q, cy - sp, paint);
        setPixel(cx - p, cy + sq, paint);
        setPixel(cx + q, cy + sp, paint);
        if (p >= q) break;
        if (d >= 0) {
            d += 2 - 2 * q;
            --q;
        }
        d += 2 * p + 3;
        ++p;
    }
    movePen(cx, cy, colour);
    ++revision_;
}

void Display::stroke(int dx, int dy, long count, PaletteIndex colour) {
    for (long step = 0; step <= count; ++step) {
        setPixel(static_cast<int>(penX_ + dx * step), static_cast<int>(penY_ + dy * step), colour);
    }
    penX_ = wrapToInt16(penX_ + dx * count);
    penY_ = wrapToInt16(penY_ + dy * count);
}

void Display::drawMacro(std::string_view macro) {
    requireMode("drawMacro");
    const PaletteIndex colour = paintColour(drawingColour_);
    std::size_t at = 0;
    while (at < macro.size()) {
        const char letter = macro[at++];
        if (letter == ' ') continue;
        const MacroDirection* direction = macroDirection(letter);
        if (!direction) throw FatalError("Illegal function call", "drawMacro");
        stroke(direction->dx, direction->dy, readCount(macro, at), colour);
    }
    ++revision_;
}

}  // namespace wendle
