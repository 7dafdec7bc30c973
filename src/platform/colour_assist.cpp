// The assisted palette.
#include "platform/colour_assist.h"

#include <cstddef>

namespace wendle {

// Overwrites entries in its own by-value copy, so the caller's palette stays unchanged.
std::array<Rgb, 256> withAssistedColours(std::array<Rgb, 256> palette) {
    // Each index must be 0 to 255, as operator[] makes no check.
    for (const AssistedColour& colour : AssistedKillColours)
        palette[static_cast<std::size_t>(colour.index)] = colour.shown;
    return palette;
}

}  // namespace wendle
