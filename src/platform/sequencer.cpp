// The sequencer's queue and its sample-clocked tick loop.
#include "platform/sequencer.h"

#include <algorithm>
#include <chrono>

namespace wendle {

// Turns queued records into samples under one mutex: rendering takes records from the head of the
// ring, sounds them and counts their ticks down, while tryAppend adds at the tail. Appended
// records stay silent until start() raises started_; once the queue and the current record have
// both run out, the flag drops and another start() is needed. However many records change during
// one render call, changes_ rises once, and waiters are notified after the lock is released so
// that they can take it at once.
void Sequencer::render(float* out, std::size_t count) {
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < count; ++i) {
            if (!current_ && started_) {
                if (queued_ == 0) {
                    started_ = false;  // ran dry: wait for the next start()
                } else {
                    unitsIntoTick_ = 0;  // the tick clock starts with the first record
                    changed |= takeNextRecord();
                }
            }
            if (current_ && current_->frequency) {
                out[i] = wave_.next(*current_->frequency, SampleRate);
            } else {
                out[i] = 0.0f;
                wave_.restart();
            }
            if (current_) changed |= advanceOneSample();
        }
        if (changed) ++changes_;
    }
    if (changed) changed_.notify_all();
}

bool Sequencer::takeNextRecord() {
    current_ = queue_[head_];
    head_ = (head_ + 1) % QueueCapacity;
    --queued_;
    if (current_->countsAsNote) --pendingNotes_;
    ticksLeft_ = current_->ticks;
    ++recordsTaken_;
    return true;
}

bool Sequencer::advanceOneSample() {
    // A tick is 98304000 units and a sample 1193182, so the first tick takes 83 samples and leaves
    // 730106 units over. Subtracting rather than zeroing carries that into the next tick, which
    // then needs only 82.
    unitsIntoTick_ += UnitsPerSample;
    if (unitsIntoTick_ < UnitsPerTick) return false;
    unitsIntoTick_ -= UnitsPerTick;
    if (--ticksLeft_ > 0) return false;
    current_.reset();
    // Records queued behind follow without a break, on the same tick clock.
    if (queued_ > 0) return takeNextRecord();
    started_ = false;
    return true;
}

void Sequencer::dropQueue() {
    head_ = 0;
    queued_ = 0;
    pendingNotes_ = 0;
    current_.reset();
    ticksLeft_ = 0;
    started_ = false;
    wave_.restart();
}

bool Sequencer::tryAppend(const NoteRecord& record) {
    std::lock_guard lock(mutex_);
    if (queued_ >= QueueCapacity) return false;
    // The tail wraps round the ring: with head_ 36 and 5 queued, the record goes to slot 41 % 38 =
    // 3.
    NoteRecord& slot = queue_[(head_ + queued_) % QueueCapacity];
    slot = record;
    slot.ticks = std::max<std::uint16_t>(slot.ticks, 1);  // a record lasts at least one tick
    ++queued_;
    if (record.countsAsNote) ++pendingNotes_;
    return true;
}

void Sequencer::start() {
    std::lock_guard lock(mutex_);
    if (queued_ > 0 || current_) started_ = true;
}

void Sequencer::stop() {
    {
        std::lock_guard lock(mutex_);
        dropQueue();
        ++changes_;
    }
    changed_.notify_all();
}

Sequencer::Status Sequencer::status() const {
    std::lock_guard lock(mutex_);
    Status status;
    status.queued = queued_;
    status.pendingNotes = pendingNotes_;
    status.playing = current_.has_value();
    status.ticksLeft = current_ ? ticksLeft_ : 0;
    status.recordsTaken = recordsTaken_;
    if (current_) {
        const std::int64_t unitsLeft = UnitsPerTick - unitsIntoTick_;
        // Rounds up, since a tick ends only on a whole sample: a fresh tick reports 83, not 82.
        status.samplesToNextTick = static_cast<std::uint32_t>((unitsLeft + UnitsPerSample - 1) / UnitsPerSample);
    }
    return status;
}

void Sequencer::waitForChange(double seconds) const {
    if (!(seconds > 0)) return;
    std::unique_lock lock(mutex_);
    // Comparing against a remembered count keeps a spurious wake-up from ending the wait early.
    const std::uint64_t seen = changes_;
    changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return changes_ != seen; });
}

}  // namespace wendle
