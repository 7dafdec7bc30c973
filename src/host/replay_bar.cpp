// The seek bar's geometry and its lines.
#include "host/replay_bar.h"

#include <algorithm>

namespace wendle {

namespace {

constexpr int LinesMargin = 2;  // window pixels between the lines and the strip
// The placement is told no screen size: every mode of the game is this many rows high.
constexpr int UsualScreenRows = 200;

}  // namespace

int frameAtBar(int x, int width, int end) {
    if (width <= 1 || end <= 1) return 1;
    const int column = std::clamp(x, 0, width - 1);
    // Rounded to the nearest frame, so both ends of the bar are reachable.
    const long long span = static_cast<long long>(end - 1) * column;
    return 1 + static_cast<int>((2 * span + (width - 1)) / (2LL * (width - 1)));
}

bool onReplayBar(int y, int height) { return y >= height - ReplayBarRows && y < height; }

ViewRect replayBarStrip(const ViewRect& picture, int screenHeight) {
    if (screenHeight <= 0) return {};
    const int rows = std::max(1, picture.height * ReplayBarRows / screenHeight);
    return {picture.x, picture.y + picture.height - rows, picture.width, rows};
}

ViewRect replayBarPlayed(const ViewRect& strip, const ReplayBar& bar) {
    ViewRect played = strip;
    const int frame = std::clamp(bar.frame, 0, std::max(bar.end, 1));
    played.width = static_cast<int>(static_cast<long long>(strip.width) * frame / std::max(bar.end, 1));
    return played;
}

std::vector<std::string> replayBarLines(const ReplayBar& bar) {
    std::string first = "frame " + std::to_string(bar.frame) + " / " + std::to_string(bar.end) + "  " + bar.speed;
    if (bar.paused) first += "  paused";
    return {first, "keys: " + (bar.keys.empty() ? std::string("-") : bar.keys)};
}

ViewRect replayLinesPlace(int, int, const ViewRect& picture, int width, int height) {
    // The strip's height for the usual screen of 200 rows: the lines sit just above it.
    const ViewRect strip = replayBarStrip(picture, UsualScreenRows);
    return {picture.x + LinesMargin, strip.y - height - LinesMargin, width, height};
}

}  // namespace wendle
