// The colours shown for the tiles that kill when colour assist is on. Lava's red and its
// light speckles sit, for eyes without red-green vision, almost where grass's green does;
// these keep the same palette entries (the colour probes read the indices back, so those
// are the rules) and only change the light the entries give: a deep crimson and a pink
// that move along the blue-yellow axis such eyes still tell apart.
#pragma once

#include <array>

#include "platform/palette_colours.h"
#include "platform/vga_palette.h"

namespace wendle {

struct AssistedColour {
    int index;  // the palette entry
    Rgb shown;
};

inline constexpr std::array<AssistedColour, 2> AssistedKillColours{{
    {palette::Red, {136, 0, 102}},
    {palette::LightRed, {255, 153, 221}},
}};

// The palette with the assisted colours in place of the kill colours' own.
std::array<Rgb, 256> withAssistedColours(std::array<Rgb, 256> palette);

}  // namespace wendle
