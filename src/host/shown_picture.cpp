// Telling a changed picture from the one shown last.
#include "host/shown_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace wendle {

namespace {

// Eight pixels at a time: a host compares the whole picture at every present, and in the
// browser build a pixel-by-pixel comparison cost more than the frames it guards.
bool samePixels(const std::vector<PaletteIndex>& a, const std::vector<PaletteIndex>& b) {
    if (a.size() != b.size()) return false;
    constexpr std::size_t Word = sizeof(std::uint64_t);
    const std::size_t words = a.size() / Word;
    std::uint64_t differs = 0;
    for (std::size_t i = 0; i < words; ++i) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a.data() + i * Word, Word);
        std::memcpy(&y, b.data() + i * Word, Word);
        differs |= x ^ y;
    }
    return differs == 0 && std::equal(a.begin() + static_cast<std::ptrdiff_t>(words * Word), a.end(),
                                      b.begin() + static_cast<std::ptrdiff_t>(words * Word));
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
