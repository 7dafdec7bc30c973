// The sequencer's queue: its capacity, the pending-note count, starting and running
// dry, the tick clock, and one producer against a rendering thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/sequencer.h"

namespace wendle {
namespace {

// Drives a Sequencer from both of its sides: tryAppend and start feed it, render takes the records
// and uses up their ticks, and status shows the result. Records are taken only by rendering after
// a start, and a queue that runs dry needs another start. The last test puts the two sides on
// separate threads.
const NoteRecord Tone{true, 440, 2};
// The false flag keeps this record out of the pending-note count, though it still fills a queue
// slot.
const NoteRecord Gap{false, std::nullopt, 1};

// Moves playback on by rendering sound that is thrown away. The cast drops any part sample, so the
// time rendered can fall just short of the ticks asked for.
void renderTicks(Sequencer& sequencer, double ticks) {
    std::vector<float> samples(static_cast<std::size_t>(ticks * Sequencer::SampleRate * Sequencer::TickSeconds));
    sequencer.render(samples.data(), samples.size());
}

TEST(SequencerQueue, AcceptsWhileAtMost37AreQueued) {
    Sequencer sequencer;
    // Tones take the even places, so 38 records hold 19 notes.
    for (std::size_t i = 0; i < Sequencer::QueueCapacity; ++i) ASSERT_TRUE(sequencer.tryAppend(i % 2 ? Gap : Tone));
    EXPECT_FALSE(sequencer.tryAppend(Tone));
    EXPECT_EQ(sequencer.status().queued, 38u);
    EXPECT_EQ(sequencer.status().pendingNotes, 19u);
}

TEST(SequencerQueue, TakesNothingUntilStarted) {
    Sequencer sequencer;
    sequencer.tryAppend(Tone);
    renderTicks(sequencer, 10);
    EXPECT_EQ(sequencer.status().recordsTaken, 0u);
    EXPECT_EQ(sequencer.status().queued, 1u);
}

TEST(SequencerQueue, TakingANoteLowersThePendingCountAndMakesRoom) {
    Sequencer sequencer;
    sequencer.tryAppend(Tone);
    sequencer.tryAppend(Gap);
    sequencer.tryAppend(Tone);
    sequencer.start();
    renderTicks(sequencer, 0.5);
    Sequencer::Status status = sequencer.status();
    EXPECT_EQ(status.recordsTaken, 1u);
    EXPECT_EQ(status.pendingNotes, 1u);
    // The tick in progress still counts as left: half a tick into a two-tick tone, both remain.
    EXPECT_EQ(status.ticksLeft, 2u);
    // Playback now stands at 2.5 ticks. The tone ended at 2 and the one-tick gap runs until 3.
    renderTicks(sequencer, 2);  // into the gap: it is no note
    status = sequencer.status();
    EXPECT_EQ(status.recordsTaken, 2u);
    EXPECT_EQ(status.pendingNotes, 1u);
    EXPECT_EQ(status.ticksLeft, 1u);
}

TEST(SequencerQueue, RunningDryStopsUntilTheNextStart) {
    Sequencer sequencer;
    sequencer.tryAppend(Tone);
    sequencer.start();
    renderTicks(sequencer, 5);
    EXPECT_FALSE(sequencer.status().playing);
    // Appending alone does not restart playback; the record waits in the queue for start().
    sequencer.tryAppend(Tone);
    renderTicks(sequencer, 5);
    EXPECT_EQ(sequencer.status().recordsTaken, 1u);
    sequencer.start();
    renderTicks(sequencer, 1);
    EXPECT_EQ(sequencer.status().recordsTaken, 2u);
}

TEST(SequencerQueue, TickClockKeepsToTheSampleClockOverAMinute) {
    // 34957 ticks are 59.9998 s: the record must end within a sample of that.
    constexpr int Ticks = 34957;
    Sequencer sequencer;
    sequencer.tryAppend({true, 440, static_cast<std::uint16_t>(Ticks)});
    sequencer.start();
    // The end is worked out in one multiplication, free of per-tick rounding. An error of a
    // hundredth of a sample per tick would add up to about 350 samples by then.
    const double endSample = Ticks * Sequencer::SampleRate * Sequencer::TickSeconds;
    // Stops at least one sample short of the end, so the record must still be playing; the two
    // samples rendered next carry it past.
    std::vector<float> samples(static_cast<std::size_t>(endSample) - 1);
    sequencer.render(samples.data(), samples.size());
    EXPECT_TRUE(sequencer.status().playing);
    samples.resize(2);
    sequencer.render(samples.data(), samples.size());
    EXPECT_FALSE(sequencer.status().playing);
}

TEST(SequencerQueue, ZeroTickRecordLastsOneTick) {
    Sequencer sequencer;
    sequencer.tryAppend({true, 440, 0});
    sequencer.start();
    renderTicks(sequencer, 0.5);
    EXPECT_EQ(sequencer.status().ticksLeft, 1u);
}

TEST(SequencerQueue, OneProducerAgainstARenderingThread) {
    constexpr int Records = 2000;
    Sequencer sequencer;
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> samples(64);
        while (!done) sequencer.render(samples.data(), samples.size());
    });
    for (int i = 0; i < Records; ++i) {
        // A full queue empties only while playing, so without this start() the first full queue
        // would block the loop for good. Repeating it also covers a queue that ran dry in between.
        while (!sequencer.tryAppend({true, 440, 1})) {
            sequencer.start();
            sequencer.waitForChange(0.01);
        }
    }
    // The queue may have run dry before the last records were appended, and those would then never
    // be taken.
    sequencer.start();
    while (sequencer.status().recordsTaken < Records || sequencer.status().playing) sequencer.waitForChange(0.01);
    // Set only once the last record has finished, because nothing is taken after the rendering
    // loop ends.
    done = true;
    audio.join();
    const Sequencer::Status status = sequencer.status();
    EXPECT_EQ(status.recordsTaken, std::uint64_t{Records});
    EXPECT_EQ(status.pendingNotes, 0u);
    EXPECT_EQ(status.queued, 0u);
}

}  // namespace
}  // namespace wendle
