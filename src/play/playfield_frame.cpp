// Fifteen outlines from the grid outwards; the white middle band kills a figure
// that faces it, the grey bands stop water.
#include "play/playfield_frame.h"

#include <array>

#include "platform/display.h"
#include "platform/palette_colours.h"

namespace wendle {

namespace {

// Both ends are inclusive. Together the bands must cover outlines 0 to 14, since an outline left
// out would keep its default values and still be drawn.
struct FrameBand {
    int firstOutline;
    int lastOutline;
    int colour;
};

constexpr std::array<FrameBand, 5> FrameBands{{
    {.firstOutline = 0, .lastOutline = 2, .colour = palette::DarkGrey},
    {.firstOutline = 3, .lastOutline = 5, .colour = palette::LightGrey},
    {.firstOutline = 6, .lastOutline = 8, .colour = palette::White},
    {.firstOutline = 9, .lastOutline = 11, .colour = palette::LightGrey},
    {.firstOutline = 12, .lastOutline = 14, .colour = palette::DarkGrey},
}};

// These are the corners of outline 0. Outline 14 therefore runs from (85, 35) to (235, 165).
constexpr float InnerLeft = 99;
constexpr float InnerTop = 49;
constexpr float InnerRight = 221;
constexpr float InnerBottom = 151;

constexpr int OutlineCount = 15;

// The outlines in drawing order, innermost first.
constexpr std::array<BoxOutline, OutlineCount> FrameOutlines = [] {
    // The table is built at compile time, so a band reaching past the last outline fails to
    // compile instead of writing out of bounds.
    std::array<BoxOutline, OutlineCount> outlines{};
    for (const FrameBand& band : FrameBands) {
        for (int i = band.firstOutline; i <= band.lastOutline; ++i) {
            // Each outline lies one pixel further out on all four sides, so neighbours touch
            // without a gap. The white band's first outline, 6, has its left edge at 93 and its
            // right edge at 227.
            const auto grow = static_cast<float>(i);
            outlines[static_cast<std::size_t>(i)] = {.x1 = InnerLeft - grow,
                                                     .y1 = InnerTop - grow,
                                                     .x2 = InnerRight + grow,
                                                     .y2 = InnerBottom + grow,
                                                     .colour = band.colour};
        }
    }
    return outlines;
}();

}  // namespace

// The play loop calls this before checkOutcome, so the colour probe meets the bands freshly
// painted, over anything an earlier frame's figure left there.
void drawPlayfieldFrame(Display& display) {
    for (const BoxOutline& box : FrameOutlines) display.drawBox(box.x1, box.y1, box.x2, box.y2, box.colour);
}

}  // namespace wendle
