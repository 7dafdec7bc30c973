// The WAV tap's writer thread.
#include "host/wav_tap.h"

#include <chrono>
#include <cstdio>
#include <exception>

#include "host/wav_writer.h"

namespace wendle {

namespace {

// Often enough that the ring stays nearly empty, rarely enough to cost nothing.
constexpr auto WritePeriod = std::chrono::milliseconds(10);

}  // namespace

WavTap::WavTap(WavWriter& wav) : wav_(&wav), chunk_(WriteChunkSamples), writer_([this] { run(); }) {}

WavTap::~WavTap() { finish(); }

void WavTap::offer(const float* samples, std::size_t count) {
    const std::size_t taken = ring_.push(samples, count);
    if (taken < count) dropped_.fetch_add(count - taken, std::memory_order_relaxed);
}

void WavTap::finish() {
    if (!writer_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    wake_.notify_one();
    writer_.join();
    if (dropped_ > 0) {
        std::fprintf(stderr, "wendle: the sound file misses %llu samples the disk was too slow for\n",
                     static_cast<unsigned long long>(dropped_.load()));
    }
}

void WavTap::run() {
    for (;;) {
        bool last = false;
        {
            std::unique_lock lock(mutex_);
            last = wake_.wait_for(lock, WritePeriod, [this] { return finishing_; });
        }
        drain();  // the last time, the audio thread has stopped: this is all there is
        if (last) return;
    }
}

void WavTap::drain() {
    for (std::size_t count; (count = ring_.pop(chunk_.data(), chunk_.size())) > 0;) {
        if (wav_ == nullptr) continue;
        try {
            wav_->write(chunk_.data(), count);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "wendle: %s; no more sound is recorded\n", error.what());
            wav_ = nullptr;
        }
    }
}

}  // namespace wendle
