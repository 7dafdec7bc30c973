// The one escaping of outside text for messages.
#include "platform/escaped_text.h"

namespace wendle {

namespace {

constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char Delete = 0x7f;
constexpr char Hex[] = "0123456789abcdef";
constexpr unsigned NibbleBits = 4;
constexpr unsigned NibbleMask = 0xf;

}  // namespace

std::string escapedText(std::string_view text) {
    std::string shown;
    // Enough when nothing is escaped; an escaped byte takes four characters, so the string may
    // still grow.
    shown.reserve(text.size());
    for (char c : text) {
        // Where char is signed, byte 0xE9 would be negative and its shifted value would index
        // before Hex.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= FirstPrintable && byte < Delete) {
            shown += c;
        } else {
            shown += "\\x";
            // High nibble first, zero kept: a newline (0x0a) gives \x0a.
            shown += Hex[byte >> NibbleBits];
            shown += Hex[byte & NibbleMask];
        }
    }
    return shown;
}

}  // namespace wendle
