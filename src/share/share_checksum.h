// The share code's checksum: CRC-32 (the polynomial of zlib and PNG), which catches every
// changed byte and every cut of the text.
#pragma once

#include <cstdint>
#include <string_view>

namespace wendle {

std::uint32_t crc32Of(std::string_view bytes);

}  // namespace wendle
