// Telling a changed picture from the one shown last.
#include "host/shown_picture.h"

#include <algorithm>

namespace wendle {

bool ShownPicture::update(const Display& display) {
    const auto same = [](const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    const bool unchanged = any_ && display.width() == width_ && display.pixels() == pixels_ &&
                           std::equal(palette_.begin(), palette_.end(), display.palette().begin(), same);
    if (unchanged) return false;
    any_ = true;
    width_ = display.width();
    pixels_ = display.pixels();
    palette_ = display.palette();
    return true;
}

}  // namespace wendle
