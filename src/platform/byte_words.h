// Eight pixels in one store: the palette display's fills and text rows paint a 64-bit word
// at a time.
#pragma once

#include <cstdint>

namespace wendle {

// Multiplied by a palette index, that index in each of a word's eight bytes.
inline constexpr std::uint64_t EveryByte = 0x0101010101010101ULL;

}  // namespace wendle
