// Telling a changed picture from the one shown last.
#include "host/shown_picture.h"

#include <algorithm>
#include <cstring>

namespace wendle {

namespace {

// One memcmp: a host compares the whole picture at every present, and the element-wise
// comparison of the vectors, a call per pixel in the browser build's size-optimised
// code, cost more than the frames it guards.
bool samePixels(const std::vector<PaletteIndex>& a, const std::vector<PaletteIndex>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

bool ShownPicture::update(const Display& display) {
    const auto same = [](const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    const bool unchanged = any_ && display.width() == width_ && samePixels(display.pixels(), pixels_) &&
                           std::equal(palette_.begin(), palette_.end(), display.palette().begin(), same);
    if (unchanged) return false;
    any_ = true;
    width_ = display.width();
    pixels_ = display.pixels();
    palette_ = display.palette();
    return true;
}

}  // namespace wendle
