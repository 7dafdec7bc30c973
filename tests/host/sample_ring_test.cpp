// The tap's sample ring: order kept across its end, a full ring taking only its room,
// and a producer thread against a consumer thread.
#include "host/sample_ring.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <vector>

namespace wendle {
namespace {

// Returns count values going up by one from the given start: ramp(5, 7) is 5 to 11. No two are
// alike, so a lost, repeated or misplaced sample shows in a comparison.
std::vector<float> ramp(float from, std::size_t count) {
    std::vector<float> values(count);
    std::iota(values.begin(), values.end(), from);
    return values;
}

// Empties the ring with a single pop, which works because the buffer is as large as the ring. The
// result is then cut to the number of samples received, and is empty for an empty ring.
std::vector<float> popAll(SampleRing& ring) {
    std::vector<float> out(ring.capacity());
    out.resize(ring.pop(out.data(), out.size()));
    return out;
}

TEST(SampleRing, KeepsTheOrderAcrossTheRingsEnd) {
    SampleRing ring(8);
    const std::vector<float> first = ramp(0, 5);
    // Pushing and popping five moves both ends of the ring to position 5, so that the next push
    // has to wrap.
    ASSERT_EQ(ring.push(first.data(), first.size()), 5u);
    EXPECT_EQ(popAll(ring), first);
    const std::vector<float> second = ramp(5, 7);  // wraps: three at the end, four at the start
    ASSERT_EQ(ring.push(second.data(), second.size()), 7u);
    EXPECT_EQ(popAll(ring), second);
    EXPECT_TRUE(popAll(ring).empty());
}

TEST(SampleRing, FullRingTakesOnlyItsRoom) {
    struct Case {
        std::size_t held, offered, taken;
    };
    // The ring takes the smaller of what is offered and what is free: with 6 of 8 held and 5
    // offered, it takes 2.
    for (const Case& c : {Case{0, 10, 8}, Case{6, 5, 2}, Case{8, 1, 0}, Case{3, 5, 5}}) {
        SampleRing ring(8);
        const std::vector<float> held = ramp(0, c.held);
        ring.push(held.data(), held.size());
        const std::vector<float> offered = ramp(100, c.offered);
        EXPECT_EQ(ring.push(offered.data(), offered.size()), c.taken) << c.held << " held, " << c.offered << " offered";
        // What was held comes out first, then the front part of the offer; the values from 100 up
        // tell the two apart.
        std::vector<float> expected = held;
        expected.insert(expected.end(), offered.begin(), offered.begin() + static_cast<std::ptrdiff_t>(c.taken));
        EXPECT_EQ(popAll(ring), expected) << c.held << " held, " << c.offered << " offered";
    }
}

TEST(SampleRing, ConsumerThreadSeesEverySampleInOrder) {
    constexpr std::size_t Total = 1'000'000;
    constexpr std::size_t Chunk = 97;  // not a divisor of the capacity: the copies wrap anywhere
    SampleRing ring(1024);
    std::thread producer([&] {
        std::vector<float> chunk(Chunk);
        for (std::size_t next = 0; next < Total;) {
            // The last chunk is shorter: 10309 chunks of 97 make 999973, which leaves 27.
            const std::size_t count = std::min(Chunk, Total - next);
            // The value follows from the sample's position alone, so the consumer can work out
            // what to expect without sharing anything with the producer.
            for (std::size_t i = 0; i < count; ++i) chunk[i] = static_cast<float>((next + i) % 65536);
            std::size_t done = 0;
            // A push may take only part of the chunk, so the rest is offered again from where it
            // stopped, giving way to the consumer while the ring is full.
            while (done < count) {
                done += ring.push(chunk.data() + done, count - done);
                if (done < count) std::this_thread::yield();
            }
            next += count;
        }
    });
    // Not the producer's chunk size, so pops do not line up with pushes.
    std::vector<float> out(300);
    std::size_t seen = 0, wrong = 0;
    while (seen < Total) {
        const std::size_t count = ring.pop(out.data(), out.size());
        for (std::size_t i = 0; i < count; ++i) wrong += out[i] != static_cast<float>((seen + i) % 65536);
        seen += count;
        if (count == 0) std::this_thread::yield();
    }
    // The loop above ends only once every sample has arrived, so the producer has nothing left to
    // push and the join cannot hang.
    producer.join();
    EXPECT_EQ(seen, Total);
    EXPECT_EQ(wrong, 0u);
}

}  // namespace
}  // namespace wendle
