// CRC-32, bit by bit: a share code is short, so no table is needed.
#include "share/share_checksum.h"

#include <climits>

namespace wendle {

namespace {

constexpr std::uint32_t ReflectedPolynomial = 0xedb88320u;
constexpr std::uint32_t AllOnes = 0xffffffffu;

}  // namespace

std::uint32_t crc32Of(std::string_view bytes) {
    std::uint32_t crc = AllOnes;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < CHAR_BIT; ++bit) crc = (crc >> 1) ^ ((crc & 1u) != 0 ? ReflectedPolynomial : 0u);
    }
    return crc ^ AllOnes;
}

}  // namespace wendle
