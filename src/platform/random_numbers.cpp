// A 24-bit linear congruential sequence, advanced once per value.
#include "platform/random_numbers.h"

#include <cmath>

namespace wendle {

namespace {
constexpr std::uint32_t Multiplier = 16598013;
constexpr std::uint32_t Increment = 12820163;
constexpr std::uint32_t Modulus = 1u << 24;
}  // namespace

float RandomSequence::next() {
    seed_ = static_cast<std::uint32_t>((std::uint64_t{seed_} * Multiplier + Increment) % Modulus);
    return static_cast<float>(seed_) / static_cast<float>(Modulus);
}

float floorOf(float x) { return std::floor(x); }

std::int16_t roundHalfEven(float x) {
    // nearbyint follows the default rounding mode, which rounds halves to even.
    return static_cast<std::int16_t>(static_cast<std::int32_t>(std::nearbyint(x)));
}

}  // namespace wendle
