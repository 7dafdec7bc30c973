// The code's layout: "W1." then base64url of [level][cells, 3 bits each][proof][CRC-32],
// where the checksum covers the prefix and everything before it.
#include "share/share_code.h"

#include <climits>
#include <cstdint>

#include "levels/level_catalogue.h"
#include "share/base64url.h"
#include "share/share_checksum.h"

namespace wendle {

namespace {

// Turns a SharedLevel into checked text and back. Writing builds a payload of level, packed cells
// and optional proof, then shareCodeOfPayload adds the checksum and encodes the whole. Reading
// goes the other way: payloadOf settles length, version, characters and checksum before
// readShareCode looks at a field, so the field readers can count on at least 46 bytes. A level
// that cannot be written throws std::invalid_argument; a code that cannot be read throws
// ShareCodeError.
constexpr std::string_view VersionMark = "W";
constexpr char PrefixEnd = '.';
constexpr int CellBits = 3;
// The 360 bits fill these bytes exactly, so no padding is written and the proof starts on a byte
// boundary.
constexpr std::size_t CellBytes = SharedCellCount * CellBits / 8;  // 45
constexpr std::size_t ChecksumBytes = 4;
constexpr std::size_t LevelBytes = 1;
constexpr std::size_t FixedBytes = LevelBytes + CellBytes + ChecksumBytes;
constexpr char FirstCellCode = '0';
constexpr char LastCellCode = '5';

std::string prefix() { return std::string(VersionMark) + std::to_string(ShareCodeVersion) + PrefixEnd; }

// The highest byte goes first, and checksumAt rebuilds the number in the same order; the two must
// stay in step.
void appendChecksum(std::string& bytes, std::uint32_t crc) {
    for (int shift = 24; shift >= 0; shift -= CHAR_BIT) bytes += static_cast<char>((crc >> shift) & 0xffu);
}

std::uint32_t checksumAt(std::string_view bytes) {
    std::uint32_t crc = 0;
    for (const char c : bytes) crc = (crc << CHAR_BIT) | static_cast<std::uint8_t>(c);
    return crc;
}

void appendCells(std::string& bytes, const SharedCells& cells) {
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const char code = cells[index];
        if (code < FirstCellCode || code > LastCellCode)
            throw std::invalid_argument("cell " + std::to_string(index + 1) + " is not a tile code");
        // Cells '1', '2', '3' enter as 001 010 011: the first eight bits leave as the byte 0x29
        // and the last 1 waits for the next cell.
        buffer = (buffer << CellBits) | static_cast<std::uint32_t>(code - FirstCellCode);
        bits += CellBits;
        while (bits >= CHAR_BIT) {
            bits -= CHAR_BIT;
            bytes += static_cast<char>((buffer >> bits) & 0xffu);
        }
    }
}

// Where a cell is, as the editor's cursor reads it.
std::string cellPlace(std::size_t index) {
    constexpr std::size_t Columns = 12;
    return "cell " + std::to_string(index + 1) + " (column " + std::to_string(index % Columns + 1) + ", row " +
           std::to_string(index / Columns + 1) + ")";
}

// Needs all 45 cell bytes, since the index into them is not checked here. A byte is fetched only
// when fewer than three bits wait, so a cell may straddle two bytes.
SharedCells readCells(std::string_view bytes) {
    SharedCells cells{};
    std::uint32_t buffer = 0;
    int bits = 0;
    std::size_t at = 0;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (bits < CellBits) {
            buffer = (buffer << CHAR_BIT) | static_cast<std::uint8_t>(bytes[at++]);
            bits += CHAR_BIT;
        }
        bits -= CellBits;
        const auto value = static_cast<int>((buffer >> bits) & ((1u << CellBits) - 1));
        // Three bits can also spell 6 and 7, which are no cell codes; a matching checksum does not
        // rule them out.
        if (value > LastCellCode - FirstCellCode)
            throw ShareCodeError("share code refused: " + cellPlace(index) + " is not a tile code");
        cells[index] = static_cast<char>(FirstCellCode + value);
    }
    return cells;
}

// The version part of a text that starts like a code: "W" and digits before the '.'.
std::optional<std::string_view> versionOf(std::string_view code) {
    if (!code.starts_with(VersionMark)) return std::nullopt;
    const std::size_t end = code.find(PrefixEnd);
    // Between one and four digits are taken as a version; anything longer is treated as text that
    // is no share code.
    if (end == std::string_view::npos || end == VersionMark.size() || end > VersionMark.size() + 4) return std::nullopt;
    const std::string_view digits = code.substr(VersionMark.size(), end - VersionMark.size());
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return digits;
}

std::string payloadOf(std::string_view code) {
    // The checks run from the plainest fault to the least specific, so that each message names the
    // most exact reason that can be given.
    if (code.empty()) throw ShareCodeError("share code refused: the code is empty");
    if (code.size() > MaxShareCodeLength)
        throw ShareCodeError("share code refused: it is longer than any share code (" + std::to_string(code.size()) +
                             " characters)");
    const auto version = versionOf(code);
    if (!version)
        throw ShareCodeError("share code refused: this is not a share code (one starts with " + prefix() + ")");
    // Compared as text, so "W01." is refused as version 01 though its number is 1. Past this point
    // the code is known to begin with exactly prefix().
    if (*version != std::to_string(ShareCodeVersion))
        throw ShareCodeError("share code refused: it is version " + std::string(*version) +
                             ", and this program reads version " + std::to_string(ShareCodeVersion));
    const std::string_view body = code.substr(prefix().size());
    for (std::size_t at = 0; at < body.size(); ++at) {
        // Positions count from 1 over the whole code: the first character after "W1." is character
        // 4.
        if (!isBase64UrlCharacter(body[at]))
            throw ShareCodeError("share code refused: character " + std::to_string(prefix().size() + at + 1) +
                                 " is not one a share code uses");
    }
    const auto bytes = base64UrlBytes(body);
    // The size test must come before the checksum is cut off, or the subtraction below could wrap
    // around on very short input.
    if (!bytes || bytes->size() < FixedBytes)
        throw ShareCodeError("share code refused: it is cut short or mistyped (the checksum does not match)");
    const std::string_view payload = std::string_view(*bytes).substr(0, bytes->size() - ChecksumBytes);
    const std::uint32_t expected = checksumAt(std::string_view(*bytes).substr(payload.size()));
    // The checksum was made over the prefix too, so it has to be put back in front of the payload
    // here.
    if (crc32Of(prefix() + std::string(payload)) != expected)
        throw ShareCodeError("share code refused: it is cut short or mistyped (the checksum does not match)");
    return std::string(payload);
}

}  // namespace

std::string shareCodeOfPayload(std::string_view payload) {
    std::string bytes(payload);
    appendChecksum(bytes, crc32Of(prefix() + bytes));
    return prefix() + base64UrlText(bytes);
}

std::string shareCodeOf(const SharedLevel& level) {
    if (level.level < 1 || level.level > LevelCount)
        throw std::invalid_argument("level " + std::to_string(level.level) + " is not one of 1 to " +
                                    std::to_string(LevelCount));
    std::string payload(1, static_cast<char>(level.level));
    appendCells(payload, level.cells);
    if (level.proof) {
        // An empty proof would add no bytes and be read back as no proof at all, so it is refused
        // rather than lost.
        if (level.proof->empty()) throw std::invalid_argument("a proof holds at least one step");
        appendProofBytes(payload, *level.proof);
    }
    return shareCodeOfPayload(payload);
}

SharedLevel readShareCode(std::string_view code) {
    const std::string payload = payloadOf(code);
    SharedLevel level;
    // Going through an unsigned byte keeps 0xff at 255 instead of -1 where char is signed, so the
    // message names the number the code holds.
    level.level = static_cast<std::uint8_t>(payload[0]);
    if (level.level < 1 || level.level > LevelCount)
        throw ShareCodeError("share code refused: it names level " + std::to_string(level.level) +
                             ", and the levels are 1 to " + std::to_string(LevelCount));
    level.cells = readCells(std::string_view(payload).substr(LevelBytes, CellBytes));
    const std::string_view proof = std::string_view(payload).substr(LevelBytes + CellBytes);
    if (!proof.empty()) {
        try {
            level.proof = readProofBytes(proof);
        } catch (const std::invalid_argument& error) {
            // The proof reader reports faults as std::invalid_argument; they are turned into
            // ShareCodeError so that callers have one type to catch for a refused code.
            throw ShareCodeError(std::string("share code refused: its proof is damaged (") + error.what() + ")");
        }
    }
    return level;
}

}  // namespace wendle
