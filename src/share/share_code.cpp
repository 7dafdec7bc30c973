// The code's layout: "W1." then base64url of [level][cells, 3 bits each][proof][CRC-32],
// where the checksum covers the prefix and everything before it.
#include "share/share_code.h"

#include <climits>
#include <cstdint>

#include "levels/level_catalogue.h"
#include "levels/playfield_grid.h"
#include "share/code_frame.h"

namespace wendle {

namespace {

// Packs a level number, its cells and an optional proof into one payload and reads them back,
// leaving prefix and checksum to the frame. shareCodeOf and readShareCode handle the parts in the
// same order: one level byte, a fixed 45 bytes of cells, then whatever remains as the proof. Wrong
// input to the writer is std::invalid_argument, while bad text given to the reader ends as
// ShareCodeError.
constexpr CodeForm LevelCodeForm{"W", ShareCodeVersion, "share code", MaxShareCodeLength};
constexpr int CellBits = 3;
constexpr std::size_t LevelBytes = 1;
constexpr char FirstCellCode = '0';
constexpr char LastCellCode = '5';

// Where a cell is, as the editor's cursor reads it.
std::string cellPlace(std::size_t index) {
    const auto columns = static_cast<std::size_t>(GridColumns);
    return "cell " + std::to_string(index + 1) + " (column " + std::to_string(index % columns + 1) + ", row " +
           std::to_string(index / columns + 1) + ")";
}

}  // namespace

// Cells enter `buffer` from the right and leave as whole bytes, the first cell in the highest
// bits: '1', '2', '3' give 001 010 011, so 0x29 goes out and one bit waits. The 120 cells make 360
// bits, exactly 45 bytes, which is why nothing is left to flush after the loop.
void appendSharedCellBytes(std::string& bytes, const SharedCells& cells) {
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const char code = cells[index];
        if (code < FirstCellCode || code > LastCellCode)
            throw std::invalid_argument("cell " + std::to_string(index + 1) + " is not a tile code");
        buffer = (buffer << CellBits) | static_cast<std::uint32_t>(code - FirstCellCode);
        bits += CellBits;
        while (bits >= CHAR_BIT) {
            bits -= CHAR_BIT;
            bytes += static_cast<char>((buffer >> bits) & 0xffu);
        }
    }
}

SharedCells readSharedCellBytes(std::string_view bytes, std::string_view codeName) {
    SharedCells cells{};
    std::uint32_t buffer = 0;
    int bits = 0;
    std::size_t at = 0;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        // A cell needs three bits, so one more byte is enough. The index is not checked here:
        // `bytes` must hold SharedCellBytes bytes, and the caller sees to that.
        if (bits < CellBits) {
            buffer = (buffer << CHAR_BIT) | static_cast<std::uint8_t>(bytes[at++]);
            bits += CHAR_BIT;
        }
        bits -= CellBits;
        const auto value = static_cast<int>((buffer >> bits) & ((1u << CellBits) - 1));
        // Three bits can also hold 6 and 7, which stand for no cell.
        if (value > LastCellCode - FirstCellCode)
            throw ShareCodeError(std::string(codeName) + " refused: " + cellPlace(index) + " is not a tile code");
        cells[index] = static_cast<char>(FirstCellCode + value);
    }
    return cells;
}

std::string shareCodeOfPayload(std::string_view payload) { return framedCode(LevelCodeForm, payload); }

std::string shareCodeOf(const SharedLevel& level) {
    if (level.level < 1 || level.level > LevelCount)
        throw std::invalid_argument("level " + std::to_string(level.level) + " is not one of 1 to " +
                                    std::to_string(LevelCount));
    std::string payload(1, static_cast<char>(level.level));
    appendSharedCellBytes(payload, level.cells);
    if (level.proof) {
        // An empty proof would add no bytes and read back as no proof, so it is refused.
        if (level.proof->empty()) throw std::invalid_argument("a proof holds at least one step");
        appendProofBytes(payload, *level.proof);
    }
    return shareCodeOfPayload(payload);
}

SharedLevel readShareCode(std::string_view code) {
    const std::string payload = framedPayload(LevelCodeForm, code, LevelBytes + SharedCellBytes);
    SharedLevel level;
    // The cast makes a byte such as 0xc8 read as 200, not as a negative number.
    level.level = static_cast<std::uint8_t>(payload[0]);
    if (level.level < 1 || level.level > LevelCount)
        throw ShareCodeError("share code refused: it names level " + std::to_string(level.level) +
                             ", and the levels are 1 to " + std::to_string(LevelCount));
    level.cells =
        readSharedCellBytes(std::string_view(payload).substr(LevelBytes, SharedCellBytes), LevelCodeForm.name);
    const std::string_view proof = std::string_view(payload).substr(LevelBytes + SharedCellBytes);
    // No flag marks a proof: any bytes left after the cells are taken as one.
    if (!proof.empty()) {
        try {
            level.proof = readProofBytes(proof);
        } catch (const std::invalid_argument& error) {
            throw ShareCodeError(std::string("share code refused: its proof is damaged (") + error.what() + ")");
        }
    }
    return level;
}

}  // namespace wendle
