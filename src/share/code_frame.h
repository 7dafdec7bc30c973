// The frame every code of this layer shares: a mark and a version before a '.', then
// base64url of the payload and a CRC-32 that covers the prefix and the payload. Level
// codes and run codes differ only in their mark, so neither is ever read as the other.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wendle {

struct CodeForm {
    std::string_view mark;      // "W" for a level, "R" for a run
    int version = 1;            // the only version this program writes and reads
    std::string_view name;      // what the messages call a code of this form
    std::size_t maxLength = 0;  // a longer text is refused unread
};

// "W1." and the like.
std::string codePrefix(const CodeForm& form);

// The whole code of `payload`.
std::string framedCode(const CodeForm& form, std::string_view payload);

// The payload of `code`, at least `leastPayload` bytes, or ShareCodeError saying why in
// words that start "<name> refused: ".
std::string framedPayload(const CodeForm& form, std::string_view code, std::size_t leastPayload);

}  // namespace wendle
