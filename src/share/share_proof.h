// A proof as a share code carries it: the poll results of a completing run, as runs of
// one key, of empty polls or of Shift presses, and their compact binary form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wendle {

struct ProofStep {
    enum class Kind { Key, Empty, Shift };
    Kind kind = Kind::Empty;
    std::string key;          // the keystroke, for Kind::Key
    std::uint64_t count = 1;  // consecutive polls (or presses) of this step

    bool operator==(const ProofStep&) const = default;
};

using ProofSteps = std::vector<ProofStep>;

// The most polls one step may stand for, as in a demo file.
inline constexpr std::uint64_t MaxProofCount = 1'000'000'000'000ULL;

// True for a keystroke a proof can carry: one the demo format can write.
bool isProofKey(const std::string& keystroke);

// Appends the binary form of `steps`. Steps must be joined (no two neighbours with the
// same poll result), every count from 1 to MaxProofCount and every key a proof key;
// anything else throws std::invalid_argument.
void appendProofBytes(std::string& bytes, const ProofSteps& steps);

// Reads what appendProofBytes wrote, all of it; throws std::invalid_argument (with a
// short reason) for bytes it could not have written.
ProofSteps readProofBytes(std::string_view bytes);

}  // namespace wendle
