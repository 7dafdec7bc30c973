// A run code: the keys of one completed attempt at a level, with the level (and its cells
// when it is not a shipped one), so that anyone can replay the attempt and see it complete.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_script.h"
#include "share/share_code.h"

namespace wendle {

struct RunCode {
    int level = 1;                     // 1 to 22, as the screen counts
    std::optional<SharedCells> cells;  // nothing: the level as the game ships it
    // The polls of the attempt, from its first frame; the title's start keys (play,
    // first character, normal mode) before them are implied, as a level demo has them.
    std::vector<DemoStep> keys;

    bool operator==(const RunCode&) const = default;
};

// The version this program writes and the only one it reads.
inline constexpr int RunCodeVersion = 1;
// Twice a share code's room: an attempt's keys run longer than a planned route's.
inline constexpr std::size_t MaxRunCodeLength = 2 * MaxShareCodeLength;

// Throws std::invalid_argument for a level out of range, a cell that is no tile code,
// no keys, keys a proof cannot carry, or a code longer than MaxRunCodeLength.
std::string runCodeOf(const RunCode& run);

// The run of `code`, or ShareCodeError ("run code refused: ..."); nothing is half-read.
RunCode readRunCode(std::string_view code);

// The code of arbitrary payload bytes, for tests and the fuzzer.
std::string runCodeOfPayload(std::string_view payload);

}  // namespace wendle
