// Base64url, six bits a character, the last group cut to the bytes it holds.
#include "share/base64url.h"

#include <climits>
#include <cstdint>

namespace wendle {

namespace {

// Shifts bytes through a small bit buffer, highest bits first, and takes them out six at a time,
// or the reverse when reading. A character's index in this string is its value, so writing,
// reading and the character test share one table. Reading accepts just the text that writing would
// give.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int BitsPerCharacter = 6;
constexpr std::uint32_t SixBits = 0x3f;
constexpr std::uint32_t EightBits = 0xff;
constexpr std::size_t ImpossibleRemainder = 1;  // one character holds no whole byte

int valueOf(char c) {
    const std::size_t at = Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

bool isBase64UrlCharacter(char c) { return valueOf(c) >= 0; }

std::string base64UrlText(std::string_view bytes) {
    std::string text;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        buffer = (buffer << CHAR_BIT) | static_cast<std::uint8_t>(c);
        bits += CHAR_BIT;
        while (bits >= BitsPerCharacter) {
            bits -= BitsPerCharacter;
            text += Alphabet[(buffer >> bits) & SixBits];
        }
    }
    // One or two odd bytes at the end leave 2 or 4 bits, filled with zeros below: 0x4d gives 19
    // 'T', then 01 becomes 16 'Q', so the text is "TQ".
    if (bits > 0) text += Alphabet[(buffer << (BitsPerCharacter - bits)) & SixBits];
    return text;
}

std::optional<std::string> base64UrlBytes(std::string_view text) {
    if (text.size() % 4 == ImpossibleRemainder) return std::nullopt;
    std::string bytes;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const int value = valueOf(c);
        if (value < 0) return std::nullopt;
        buffer = (buffer << BitsPerCharacter) | static_cast<std::uint32_t>(value);
        bits += BitsPerCharacter;
        if (bits >= CHAR_BIT) {
            bits -= CHAR_BIT;
            bytes += static_cast<char>((buffer >> bits) & EightBits);
        }
    }
    // Up to four unused bits remain. "TR" would also decode to 0x4d, but its lowest bit is set, so
    // it is refused.
    if ((buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return bytes;
}

}  // namespace wendle
