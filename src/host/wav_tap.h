// Carries the audio thread's samples to the WAV file on a writer thread of its own, so
// that the real-time thread never waits on the disk.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "host/sample_ring.h"

namespace wendle {

class WavWriter;

class WavTap {
public:
    // About 2.7 s of sound: the disk may stall that long before samples are lost.
    static constexpr std::size_t RingSamples = std::size_t{1} << 17;
    static constexpr std::size_t WriteChunkSamples = 4096;

    // The writer must outlive the tap.
    explicit WavTap(WavWriter& wav);
    ~WavTap();  // finishes
    WavTap(const WavTap&) = delete;
    WavTap& operator=(const WavTap&) = delete;

    // Audio thread: no lock, no allocation, no I/O. Samples that find the ring full are
    // counted and lost.
    void offer(const float* samples, std::size_t count);

    // Once the audio thread has stopped offering: writes out what the ring still holds
    // and stops the writer thread. Idempotent.
    void finish();

    std::uint64_t dropped() const { return dropped_; }

private:
    void run();
    // Writes everything the ring holds now; after a failed write, only empties it.
    void drain();

    WavWriter* wav_;  // the writer thread's; null once the disk has refused a write
    SampleRing ring_{RingSamples};
    std::atomic<std::uint64_t> dropped_{0};
    std::vector<float> chunk_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool finishing_ = false;
    std::thread writer_;
};

}  // namespace wendle
