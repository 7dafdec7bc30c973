// Bytes as URL-safe text: base64 with '-' and '_', without padding (RFC 4648, section 5).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendle {

std::string base64UrlText(std::string_view bytes);

// The bytes of canonical text only: nothing for a character outside the alphabet, a
// length no encoding has, or unused low bits that are not zero.
std::optional<std::string> base64UrlBytes(std::string_view text);

// True for a character of the alphabet.
bool isBase64UrlCharacter(char c);

}  // namespace wendle
