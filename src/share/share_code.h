// A share code: one URL-safe text holding a level number, its 120 cells and, when it has
// one, the proof that completes it, behind a version prefix and with a checksum.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "share/share_proof.h"

namespace wendle {

inline constexpr int SharedCellCount = 120;

// Row by row from the top left, each '1' to '5' (a tile code) or '0' (an empty cell,
// as the editor writes one).
using SharedCells = std::array<char, SharedCellCount>;

struct SharedLevel {
    int level = 1;  // 1 to 22, as the screen counts
    SharedCells cells{};
    std::optional<std::vector<DemoStep>> proof;

    bool operator==(const SharedLevel&) const = default;
};

// The cells as codes carry them, 3 bits a cell.
inline constexpr std::size_t SharedCellBytes = SharedCellCount * 3 / 8;

// A code that is refused (a level's or a run's); the message says why in a sentence a person can act on.
class ShareCodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The version this program writes and the only one it reads.
inline constexpr int ShareCodeVersion = 1;
// No code this program writes comes near it; a longer text is refused unread.
inline constexpr std::size_t MaxShareCodeLength = 16384;

// Throws std::invalid_argument for a level out of range, a cell that is no code or a
// proof that cannot be carried.
std::string shareCodeOf(const SharedLevel& level);

// The level of `code`, or ShareCodeError; nothing is half-read.
SharedLevel readShareCode(std::string_view code);

// The code of arbitrary payload bytes (level, cells, proof) with its prefix and
// checksum: how the tests and the fuzzer build codes that are whole but wrong inside.
std::string shareCodeOfPayload(std::string_view payload);

// The cells' bytes: std::invalid_argument for a cell that is no tile code.
void appendSharedCellBytes(std::string& bytes, const SharedCells& cells);
// The cells of SharedCellBytes bytes, or ShareCodeError ("<codeName> refused: ...").
SharedCells readSharedCellBytes(std::string_view bytes, std::string_view codeName);

}  // namespace wendle
