// The frame's checks run in the order a person's mistakes are likeliest to explain:
// nothing pasted, the wrong text, a newer program's code, a stray character, a cut.
#include "share/code_frame.h"

#include <climits>
#include <cstdint>
#include <optional>

#include "share/base64url.h"
#include "share/share_checksum.h"
#include "share/share_code.h"

namespace wendle {

namespace {

// Wraps payload bytes as printable text and unwraps them again. framedCode joins payload and
// checksum, encodes both and puts the prefix in front; framedPayload undoes this, and decodes only
// after the length, prefix and characters have passed. Both take the prefix from codePrefix and
// feed it to the checksum ahead of the payload, so the two sides must go on building it alike.
constexpr char PrefixEnd = '.';
constexpr std::size_t ChecksumBytes = 4;
constexpr std::size_t MostVersionDigits = 4;

// Writes the highest byte first, the order in which checksumAt folds them back: 0x12345678 becomes
// 12 34 56 78.
void appendChecksum(std::string& bytes, std::uint32_t crc) {
    for (int shift = 24; shift >= 0; shift -= CHAR_BIT) bytes += static_cast<char>((crc >> shift) & 0xffu);
}

std::uint32_t checksumAt(std::string_view bytes) {
    std::uint32_t crc = 0;
    // Without the cast a byte of 0x80 or more could be sign-extended, and its ones would overwrite
    // the bytes already gathered.
    for (const char c : bytes) crc = (crc << CHAR_BIT) | static_cast<std::uint8_t>(c);
    return crc;
}

// The version part of a text that starts like a code of `form`: its mark and digits before the '.'.
std::optional<std::string_view> versionOf(const CodeForm& form, std::string_view code) {
    if (!code.starts_with(form.mark)) return std::nullopt;
    const std::size_t end = code.find(PrefixEnd);
    // With the one-letter mark "W" the '.' must stand at index 2 to 5, so "W." and "W12345." count
    // as no code at all rather than as another version.
    if (end == std::string_view::npos || end == form.mark.size() || end > form.mark.size() + MostVersionDigits)
        return std::nullopt;
    const std::string_view digits = code.substr(form.mark.size(), end - form.mark.size());
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return digits;
}

}  // namespace

std::string codePrefix(const CodeForm& form) {
    return std::string(form.mark) + std::to_string(form.version) + PrefixEnd;
}

std::string framedCode(const CodeForm& form, std::string_view payload) {
    std::string bytes(payload);
    appendChecksum(bytes, crc32Of(codePrefix(form) + bytes));
    return codePrefix(form) + base64UrlText(bytes);
}

std::string framedPayload(const CodeForm& form, std::string_view code, std::size_t leastPayload) {
    const std::string refused = std::string(form.name) + " refused: ";
    const std::string prefix = codePrefix(form);
    if (code.empty()) throw ShareCodeError(refused + "the code is empty");
    if (code.size() > form.maxLength)
        throw ShareCodeError(refused + "it is longer than any " + std::string(form.name) + " (" +
                             std::to_string(code.size()) + " characters)");
    const auto version = versionOf(form, code);
    if (!version)
        throw ShareCodeError(refused + "this is not a " + std::string(form.name) + " (one starts with " + prefix + ")");
    // Compared as text, so "W01." is refused as version 01. Past this point the code starts with
    // exactly `prefix`, which the cut below relies on.
    if (*version != std::to_string(form.version))
        throw ShareCodeError(refused + "it is version " + std::string(*version) + ", and this program reads version " +
                             std::to_string(form.version));
    const std::string_view body = code.substr(prefix.size());
    for (std::size_t at = 0; at < body.size(); ++at) {
        // The position counts from 1 over the whole code: after "W1." the first body character is
        // character 4.
        if (!isBase64UrlCharacter(body[at]))
            throw ShareCodeError(refused + "character " + std::to_string(prefix.size() + at + 1) + " is not one a " +
                                 std::string(form.name) + " uses");
    }
    const std::string mismatch = refused + "it is cut short or mistyped (the checksum does not match)";
    const auto bytes = base64UrlBytes(body);
    // The size test also keeps the subtraction below from wrapping round when fewer than four
    // bytes were decoded.
    if (!bytes || bytes->size() < leastPayload + ChecksumBytes) throw ShareCodeError(mismatch);
    const std::string_view payload = std::string_view(*bytes).substr(0, bytes->size() - ChecksumBytes);
    const std::uint32_t expected = checksumAt(std::string_view(*bytes).substr(payload.size()));
    if (crc32Of(prefix + std::string(payload)) != expected) throw ShareCodeError(mismatch);
    return std::string(payload);
}

}  // namespace wendle
