// The palettes of the screen modes: the standard VGA default 256-colour palette and
// its first 16 entries, the standard PC colours of the 16-colour modes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/screen_mode.h"

namespace wendle {

struct Rgb {
    std::uint8_t r, g, b;  // 8-bit intensities
};

struct DacColour {
    std::uint8_t r, g, b;  // 6-bit DAC values, 0-63
};

extern const std::array<DacColour, 256> VgaDefaultPalette;

// A 6-bit value v is shown as the 8-bit intensity v * 255 / 63 (whole-number division).
Rgb toRgb(DacColour colour);

std::array<Rgb, 256> modePalette(ScreenMode mode);

}  // namespace wendle
