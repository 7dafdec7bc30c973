// Letter-boxing and enlargement arithmetic.
#include "host/view_geometry.h"

#include <algorithm>
#include <cmath>

namespace wendle {

namespace {

// Pure integer geometry between picture and window: an aspect gives the centred rectangle, the
// rectangle gives the enlargement factors, and the same rectangle maps a window point back to a
// pixel.
constexpr double ScreenAspect = 4.0 / 3.0;

int factor(int source, int target, int maxTextureSize) {
    // Rounds up: source 320 and target 1000 give 1319 / 320 = 4. A texture limit of 1024 then
    // allows only 3.
    const int wanted = std::max(1, (target + source - 1) / source);
    return std::clamp(wanted, 1, std::max(1, maxTextureSize / source));
}

}  // namespace

double pictureAspect(int width, int height, bool squarePixels) {
    if (squarePixels && height > 0) return static_cast<double>(width) / height;
    return ScreenAspect;
}

ViewRect letterbox(int windowWidth, int windowHeight, double aspect) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    int width = windowWidth;
    int height = static_cast<int>(std::lround(width / aspect));
    // Full width is tried first. A 1920x1080 window at 4:3 would need 1440 rows, so height becomes
    // 1080, width 1440 and x 240.
    if (height > windowHeight) {
        height = windowHeight;
        width = std::min(windowWidth, static_cast<int>(std::lround(height * aspect)));
    }
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

Enlargement enlargement(int width, int height, const ViewRect& target, int maxTextureSize) {
    if (width <= 0 || height <= 0) return {};
    return {factor(width, target.width, maxTextureSize), factor(height, target.height, maxTextureSize)};
}

std::optional<PicturePoint> picturePointAt(int x, int y, const ViewRect& view, int width, int height) {
    // Points left of or above the view must go before the division, which truncates towards zero
    // and would put some of them in column or row 0.
    if (view.width <= 0 || view.height <= 0 || x < view.x || y < view.y) return std::nullopt;
    const long pictureX = static_cast<long>(x - view.x) * width / view.width;
    const long pictureY = static_cast<long>(y - view.y) * height / view.height;
    if (pictureX >= width || pictureY >= height) return std::nullopt;
    return PicturePoint{static_cast<int>(pictureX), static_cast<int>(pictureY)};
}

}  // namespace wendle
