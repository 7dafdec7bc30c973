// Where the picture goes in the window: the letter-boxed 4:3 (or square-pixel) rectangle,
// and the whole-number enlargement made before the smooth scaling to it.
#pragma once

#include <optional>

namespace wendle {

struct ViewRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ViewRect&) const = default;
};

// Width over height of the shown picture: every mode fills a 4:3 screen, unless pixels
// are to stay square.
double pictureAspect(int width, int height, bool squarePixels);

// The largest rectangle of that aspect centred in the window.
ViewRect letterbox(int windowWidth, int windowHeight, double aspect);

struct Enlargement {
    int x = 1, y = 1;
    bool operator==(const Enlargement&) const = default;
};

// The smallest whole factors that make the picture at least as large as the target, so
// the smooth step only shrinks: every source row becomes the same number of rows before
// it, and the edges stay crisp. Limited by the renderer's largest texture.
Enlargement enlargement(int width, int height, const ViewRect& target, int maxTextureSize);

struct PicturePoint {
    int x = 0, y = 0;
    bool operator==(const PicturePoint&) const = default;
};

// The picture's pixel (of a width x height picture shown in `view`) under the window
// point (x, y), or nothing outside the picture: the inverse of the letter-boxing.
std::optional<PicturePoint> picturePointAt(int x, int y, const ViewRect& view, int width, int height);

}  // namespace wendle
