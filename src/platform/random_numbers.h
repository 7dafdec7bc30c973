// The game's random sequence and its two rounding helpers. The sequence is never
// seeded, so every program run paints the same speckle backdrops in the same order.
#pragma once

#include <cstdint>

namespace wendle {

class RandomSequence {
public:
    static constexpr std::uint32_t StartSeed = 327680;

    float next();  // nextRandom: a multiple of 1/16777216 in [0, 1)
    std::uint32_t seed() const { return seed_; }

private:
    std::uint32_t seed_ = StartSeed;
};

float floorOf(float x);
std::int16_t roundHalfEven(float x);

}  // namespace wendle
