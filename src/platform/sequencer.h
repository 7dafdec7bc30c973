// The note sequencer: sounds queued tone and silence records as a square wave, one
// tick at a time, on the clock of the samples it renders. The audio device's callback,
// a silent timer thread, or the headless host's virtual clock drives it by asking for
// samples; the music player fills its queue from the game thread.
#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/note_wave.h"

namespace wendle {

struct NoteRecord {
    bool countsAsNote = false;     // a tone or rest of a note command; false for a gap
    std::optional<int> frequency;  // hertz; none for silence
    std::uint16_t ticks = 1;       // 1 to 65535

    friend bool operator==(const NoteRecord&, const NoteRecord&) = default;
};

class Sequencer {
public:
    static constexpr int SampleRate = 48000;
    static constexpr std::size_t QueueCapacity = 38;
    // One tick is 2048 periods of the 1.193182 MHz PC timer.
    static constexpr int PitClockHz = 1193182;
    static constexpr int PitPeriodsPerTick = 2048;
    static constexpr double TickSeconds = double(PitPeriodsPerTick) / PitClockHz;

    // Renders `count` mono samples in [-1, 1] and advances the tick clock by that
    // much time. Called from the audio thread (or the virtual clock).
    void render(float* out, std::size_t count);

    // Game side. Each returns at once; the music player does the waiting.
    // False while the queue is full. A record of 0 ticks is taken as 1: none is shorter.
    bool tryAppend(const NoteRecord& record);
    void start();  // let the sequencer take records
    void stop();   // silence at once and drop the queue

    struct Status {
        std::size_t queued = 0;               // records waiting, not yet started
        std::size_t pendingNotes = 0;         // queued records that count as notes
        bool playing = false;                 // a record is in progress
        std::uint32_t ticksLeft = 0;          // of the record in progress, the current tick included
        std::uint64_t recordsTaken = 0;       // since the program started
        std::uint32_t samplesToNextTick = 1;  // while playing; 1 otherwise
    };
    Status status() const;

    // Waits up to `seconds` for a record to be taken or to finish, or for a stop. The
    // game waits through its host instead; this is for tests and tools that wait on the
    // sequencer without a host.
    void waitForChange(double seconds) const;

private:
    // The tick clock counts in units of 1/(SampleRate * PitClockHz) s so that it
    // never drifts: a sample is PitClockHz units, a tick SampleRate * 2048 units.
    static constexpr std::int64_t UnitsPerSample = PitClockHz;
    static constexpr std::int64_t UnitsPerTick = std::int64_t(SampleRate) * PitPeriodsPerTick;

    // Each takes the caller's lock on mutex_; they return whether a record changed.
    bool takeNextRecord();
    bool advanceOneSample();
    void dropQueue();

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::array<NoteRecord, QueueCapacity> queue_{};  // a ring: no allocation under the lock
    std::size_t head_ = 0;
    std::size_t queued_ = 0;
    std::size_t pendingNotes_ = 0;
    bool started_ = false;
    std::optional<NoteRecord> current_;
    std::uint32_t ticksLeft_ = 0;
    std::int64_t unitsIntoTick_ = 0;
    SquareWave wave_;
    std::uint64_t recordsTaken_ = 0;
    std::uint64_t changes_ = 0;  // what waitForChange watches
};

}  // namespace wendle
