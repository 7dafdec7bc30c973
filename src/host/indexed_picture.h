// A screen as palette indices and the palette they index: what the PNG files and the
// browser's test hook hand out.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display.h"

namespace wendle {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row
    std::vector<Rgb> palette;          // 1 to 256 entries
};

// The display's current screen with the palette of its mode (256 entries in 320 x 200,
// 16 in the 16-colour modes); nothing before the first mode set.
std::optional<IndexedPicture> pictureOf(const Display& display);

}  // namespace wendle
