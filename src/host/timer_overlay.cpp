// Drawing and placing the run timer.
#include "host/timer_overlay.h"

#include <algorithm>

namespace wendle {

namespace {

constexpr int TimerMarginPerScale = 4;  // pixels between the timer and the window's edge, per scale step

}  // namespace

// Draws every line before copying any, since the stacked size, widest row by summed heights, must
// be known before the buffer is allocated.
NotePicture drawNoteLines(const std::vector<std::string>& lines) {
    std::vector<NotePicture> rows;
    NotePicture stacked;
    for (const std::string& line : lines) {
        rows.push_back(drawNote(line));
        stacked.width = std::max(stacked.width, rows.back().width);
        stacked.height += rows.back().height;
    }
    // Filling with the box colour first pads rows narrower than the widest on their right.
    stacked.argb.assign(static_cast<std::size_t>(stacked.width) * stacked.height, NotePicture::Box);
    int top = 0;
    for (const NotePicture& row : rows) {
        for (int y = 0; y < row.height; ++y) {
            const auto from = row.argb.begin() + static_cast<std::ptrdiff_t>(y) * row.width;
            std::copy(from, from + row.width,
                      stacked.argb.begin() + static_cast<std::ptrdiff_t>(top + y) * stacked.width);
        }
        top += row.height;
    }
    return stacked;
}

// Width and height are in window pixels, so callers multiply by the scale first.
ViewRect timerPlace(int windowWidth, int windowHeight, const ViewRect& picture, int width, int height) {
    const int margin = TimerMarginPerScale * noteScale(windowWidth, windowHeight);
    // With picture.y 60 and height 20 the timer starts at y 20, centred in the border.
    if (picture.y >= height && windowWidth >= width + 2 * margin)
        return {margin, (picture.y - height) / 2, width, height};
    if (picture.x >= width && windowHeight >= height + 2 * margin)
        return {(picture.x - width) / 2, margin, width, height};
    return {picture.x + margin, picture.y + margin, width, height};
}

// Width is unscaled: 300 in an 800-pixel window at note scale 3 needs 900, so it drops to 2. Scale
// 1 is the floor, even if the line is still too wide.
int noteLinesScale(int windowWidth, int windowHeight, int width) {
    int scale = noteScale(windowWidth, windowHeight);
    while (scale > 1 && width * scale > windowWidth) --scale;
    return scale;
}

std::vector<std::string> timerLinesThatFit(const std::vector<std::string>& lines, int windowWidth, int windowHeight,
                                           const ViewRect& picture) {
    // The code below needs a first line to measure and keep.
    if (lines.empty()) return lines;
    const NoteSize line = noteSizeOf(lines.front());
    int width = line.width;
    std::size_t count = 1;  // the first line, then the latest ones back to the oldest
    for (auto latest = lines.rbegin(); latest + 1 != lines.rend(); ++latest) {
        const int wider = std::max(width, noteSizeOf(*latest).width);
        // A wider line can lower the scale for the whole stack, so scale, height and place are
        // worked out again for each candidate.
        const int scale = noteLinesScale(windowWidth, windowHeight, wider);
        const int height = static_cast<int>(count + 1) * line.height * scale;
        const ViewRect place = timerPlace(windowWidth, windowHeight, picture, wider * scale, height);
        const bool inBorder = place.y + height <= picture.y || place.x + wider * scale <= picture.x;
        // Stopping at the first misfit keeps the latest lines an unbroken run.
        if (!inBorder && count + 1 > TimerCornerLines) break;
        width = wider;
        ++count;
    }
    std::vector<std::string> kept{lines.front()};
    kept.insert(kept.end(), lines.end() - static_cast<std::ptrdiff_t>(count - 1), lines.end());
    return kept;
}

}  // namespace wendle
