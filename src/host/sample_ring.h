// A fixed ring of samples between one real-time producer and one consumer thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wendle {

// Neither side ever locks or waits, and only the constructor allocates, so the producer
// may be an audio callback. Exactly one thread pushes and exactly one pops.
class SampleRing {
public:
    explicit SampleRing(std::size_t capacity);
    SampleRing(const SampleRing&) = delete;
    SampleRing& operator=(const SampleRing&) = delete;

    // Producer: copies in as many of `count` samples as there is room for; returns that many.
    std::size_t push(const float* samples, std::size_t count);
    // Consumer: copies out up to `most` samples, oldest first; returns how many.
    std::size_t pop(float* out, std::size_t most);

    std::size_t capacity() const { return slots_.size(); }

private:
    std::vector<float> slots_;
    // Samples ever pushed and ever popped: each is stored by one side only, and the
    // difference is what the ring holds.
    std::atomic<std::uint64_t> pushed_{0};
    std::atomic<std::uint64_t> popped_{0};
};

}  // namespace wendle
