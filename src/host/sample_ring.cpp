// The sample ring's two sides.
#include "host/sample_ring.h"

#include <algorithm>

namespace wendle {

// Moves samples through a fixed buffer using two running totals, reduced modulo the capacity only
// to find a slot, so a full ring and an empty one stay distinct. The capacity is raised to at
// least 1 to keep that modulo defined.
SampleRing::SampleRing(std::size_t capacity) : slots_(std::max<std::size_t>(capacity, 1)) {}

std::size_t SampleRing::push(const float* samples, std::size_t count) {
    const std::uint64_t pushed = pushed_.load(std::memory_order_relaxed);
    // Acquire pairs with the release store in pop, so a slot counted as free has already been
    // copied out.
    const std::uint64_t popped = popped_.load(std::memory_order_acquire);
    const auto room = static_cast<std::size_t>(capacity() - (pushed - popped));
    const std::size_t taken = std::min(count, room);
    const auto at = static_cast<std::size_t>(pushed % capacity());
    const std::size_t first = std::min(taken, capacity() - at);  // up to the ring's end, then from its start
    std::copy_n(samples, first, slots_.begin() + static_cast<std::ptrdiff_t>(at));
    std::copy_n(samples + first, taken - first, slots_.begin());
    pushed_.store(pushed + taken, std::memory_order_release);
    return taken;
}

std::size_t SampleRing::pop(float* out, std::size_t most) {
    const std::uint64_t popped = popped_.load(std::memory_order_relaxed);
    const std::uint64_t pushed = pushed_.load(std::memory_order_acquire);
    const std::size_t given = std::min(most, static_cast<std::size_t>(pushed - popped));
    const auto at = static_cast<std::size_t>(popped % capacity());
    // With capacity 8, popped 14 and given 5, at is 6: two samples come from the end, three from
    // the start.
    const std::size_t first = std::min(given, capacity() - at);
    std::copy_n(slots_.begin() + static_cast<std::ptrdiff_t>(at), first, out);
    std::copy_n(slots_.begin(), given - first, out + first);
    popped_.store(popped + given, std::memory_order_release);
    return given;
}

}  // namespace wendle
