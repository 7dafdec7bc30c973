// Circles, drawing macros and tile marks: the outlines of the circle-speck backdrop
// and the short strokes painted from the pen.
#include <algorithm>
#include <array>
#include <climits>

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

struct StepRange {
    long first;
    long last;  // empty when last < first
};

// The steps s in [0, count] at which position + d * s lies in [0, limit).
constexpr StepRange stepsInside(int position, int d, int limit, long count) {
    if (d == 0) return position >= 0 && position < limit ? StepRange{0, count} : StepRange{0, -1};
    const long low = d > 0 ? -position : position - (limit - 1);
    const long high = d > 0 ? (limit - 1) - position : position;
    return {std::max(0L, low), std::min(count, high)};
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

// Clipped once: the steps on the screen are one run of pixels a fixed stride apart.
void Display::stroke(const MacroStroke& stroke, PaletteIndex colour) {
    const StepRange across = stepsInside(penX_, stroke.dx, width_, stroke.count);
    const StepRange down = stepsInside(penY_, stroke.dy, height_, stroke.count);
    const long first = std::max(across.first, down.first);
    const long last = std::min(across.last, down.last);
    if (first <= last) {
        const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(stroke.dy) * width_ + stroke.dx;
        PaletteIndex* pixel = pixels_.data() + (penY_ + stroke.dy * first) * width_ + (penX_ + stroke.dx * first);
        for (long step = first; step <= last; ++step, pixel += stride) *pixel = colour;
    }
    penX_ = wrapToInt16(penX_ + stroke.dx * stroke.count);
    penY_ = wrapToInt16(penY_ + stroke.dy * stroke.count);
}

void Display::drawMacro(std::string_view macro) {
    requireMode("drawMacro");
    const PaletteIndex colour = paintColour(drawingColour_);
    std::size_t at = 0;
    MacroStroke next;
    MacroStep step = MacroStep::End;
    // Strokes before an unknown command stay painted, as the parser meets them in turn.
    while ((step = nextMacroStroke(macro, at, next)) == MacroStep::Stroke) stroke(next, colour);
    if (step == MacroStep::UnknownCommand) throw FatalError("Illegal function call", "drawMacro");
    ++revision_;
}

void Display::drawMacro(std::span<const MacroStroke> strokes) {
    requireMode("drawMacro");
    const PaletteIndex colour = paintColour(drawingColour_);
    for (const MacroStroke& next : strokes) stroke(next, colour);
    ++revision_;
}

namespace {

// A whole number this near the screen plus any offset that lands on the screen is
// exact in single precision, so a mark's point is the plain integer sum.
bool wholeAndNear(float value) {
    return value > -NearCoordinateRange && value < NearCoordinateRange &&
           static_cast<float>(static_cast<std::int32_t>(value)) == value;
}

struct StrokeExtent {
    long left = 0, right = 0, top = 0, bottom = 0;  // of every pixel, from the first
    long endX = 0, endY = 0;                        // where the pen ends, from the first pixel
};

StrokeExtent extentOf(std::span<const MacroStroke> strokes) {
    StrokeExtent extent;
    for (const MacroStroke& stroke : strokes) {
        extent.endX += stroke.dx * stroke.count;
        extent.endY += stroke.dy * stroke.count;
        extent.left = std::min(extent.left, extent.endX);
        extent.right = std::max(extent.right, extent.endX);
        extent.top = std::min(extent.top, extent.endY);
        extent.bottom = std::max(extent.bottom, extent.endY);
    }
    return extent;
}

}  // namespace

bool Display::drawMarksInside(int x, int y, std::span<const PixelOffset> offsets, int colour,
                              std::span<const MacroStroke> strokes) {
    const StrokeExtent extent = extentOf(strokes);
    long left = LONG_MAX, right = LONG_MIN, top = LONG_MAX, bottom = LONG_MIN;
    for (const PixelOffset& offset : offsets) {
        left = std::min(left, static_cast<long>(offset.dx));
        right = std::max(right, static_cast<long>(offset.dx));
        top = std::min(top, static_cast<long>(offset.dy));
        bottom = std::max(bottom, static_cast<long>(offset.dy));
    }
    if (x + left + extent.left < 0 || x + right + extent.right >= width_ || y + top + extent.top < 0 ||
        y + bottom + extent.bottom >= height_) {
        return false;
    }
    const PaletteIndex paint = paintColour(colour);
    // Locals, not members: every pixel store may alias any byte, members included.
    const std::ptrdiff_t width = width_;
    PaletteIndex* const origin = pixels_.data() + y * width + x;
    const auto paintMark = [&](const PixelOffset& offset) {
        PaletteIndex* const pixel = origin + offset.dy * width + offset.dx;
        *pixel = paint;
        return pixel;
    };
    if (strokes.size() == 1) {
        // The tiles' case, with the one stroke's step and length held in registers.
        const std::ptrdiff_t stride = strokes[0].dy * width + strokes[0].dx;
        const long count = strokes[0].count;
        for (const PixelOffset& offset : offsets) {
            PaletteIndex* pixel = paintMark(offset);
            for (long step = 0; step < count; ++step) *(pixel += stride) = paint;
        }
    } else {
        for (const PixelOffset& offset : offsets) {
            PaletteIndex* pixel = paintMark(offset);
            for (const MacroStroke& next : strokes) {
                const std::ptrdiff_t stride = next.dy * width + next.dx;
                for (long step = 0; step < next.count; ++step) *(pixel += stride) = paint;
            }
        }
    }
    const PixelOffset& last = offsets.back();
    movePen(static_cast<int>(x + last.dx + extent.endX), static_cast<int>(y + last.dy + extent.endY), colour);
    return true;
}

void Display::drawMarks(float x, float y, std::span<const PixelOffset> offsets, int colour,
                        std::span<const MacroStroke> strokes) {
    requireMode("plot");
    ++revision_;
    if (offsets.empty()) return;
    // Whole coordinates near the screen, the tiles' case, add an offset exactly; when
    // every mark then lies on the screen nothing needs clipping.
    const bool whole = wholeAndNear(x) && wholeAndNear(y);
    if (whole && drawMarksInside(static_cast<int>(x), static_cast<int>(y), offsets, colour, strokes)) return;
    const PaletteIndex paint = paintColour(colour);
    for (const PixelOffset& offset : offsets) {
        const int px = toScreenCoordinate(x + static_cast<float>(offset.dx));
        const int py = toScreenCoordinate(y + static_cast<float>(offset.dy));
        movePen(px, py, colour);
        if (onScreen(px, py)) pixels_[static_cast<std::size_t>(py * width_ + px)] = paint;
        for (const MacroStroke& next : strokes) stroke(next, paint);
    }
}

}  // namespace wendle
