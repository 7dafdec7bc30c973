// Drawing and placing the run timer.
#include "host/timer_overlay.h"

#include <algorithm>

namespace wendle {

namespace {

constexpr int TimerMarginPerScale = 4;  // pixels between the timer and the window's edge, per scale step

}  // namespace

NotePicture drawNoteLines(const std::vector<std::string>& lines) {
    std::vector<NotePicture> rows;
    NotePicture stacked;
    for (const std::string& line : lines) {
        rows.push_back(drawNote(line));
        stacked.width = std::max(stacked.width, rows.back().width);
        stacked.height += rows.back().height;
    }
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

ViewRect timerPlace(int windowWidth, int windowHeight, const ViewRect& picture, int width, int height) {
    const int margin = TimerMarginPerScale * noteScale(windowWidth, windowHeight);
    if (picture.y >= height && windowWidth >= width + 2 * margin)
        return {margin, (picture.y - height) / 2, width, height};
    if (picture.x >= width && windowHeight >= height + 2 * margin)
        return {(picture.x - width) / 2, margin, width, height};
    return {picture.x + margin, picture.y + margin, width, height};
}

}  // namespace wendle
