// playTune's waits on a virtual clock: the full queue, the foreground end, and the
// tunes that return at once.
#include <gtest/gtest.h>

#include "game/tunes.h"
#include "platform/display.h"
#include "platform/music_player.h"
#include "platform/program_end.h"
#include "support/scripted_host.h"

namespace wendle {
namespace {

constexpr double Tick = Sequencer::TickSeconds;

class MusicWait : public ::testing::Test {
protected:
    MusicWait() { host.attach(display, sequencer); }

    double ticksNow() const { return host.clockSeconds() / Tick; }

    Display display;
    Sequencer sequencer;
    testing::ScriptedHost host;
    MusicPlayer player{host, sequencer};
};

TEST_F(MusicWait, BackgroundTitleTuneReturnsOnceItsLastRecordIsQueued) {
    player.playTune("MB");
    player.playTune(TitleTune);
    const Sequencer::Status status = sequencer.status();
    EXPECT_EQ(status.recordsTaken, 44u);
    EXPECT_EQ(status.queued, 38u);
}

TEST_F(MusicWait, ForegroundTitleTuneReturnsDuringTheTickBeforeItsFinalNote) {
    player.playTune(TitleTune);
    const Sequencer::Status status = sequencer.status();
    // The 40th tone (record 79) has its last tick to go; its one-tick gap and then the
    // final note follow while the caller goes on.
    EXPECT_EQ(status.pendingNotes, 1u);
    EXPECT_EQ(status.recordsTaken, 79u);
    EXPECT_EQ(status.ticksLeft, 1u);
    EXPECT_NEAR(ticksNow(), 638.0, 0.05);
    EXPECT_NEAR(host.clockSeconds(), 1.095, 0.001);
}

TEST_F(MusicWait, StringWithoutNotesReturnsAtOnceAndSetsTheOctave) {
    player.playTune(EndingOctaveTune);
    EXPECT_EQ(host.clockSeconds(), 0.0);
    EXPECT_EQ(sequencer.status().queued, 0u);
    EXPECT_EQ(player.settings().octave, 4);
}

TEST_F(MusicWait, OneNoteTuneReturnsAtOnceInForeground) {
    player.playTune("C");
    EXPECT_EQ(host.clockSeconds(), 0.0);
    EXPECT_EQ(sequencer.status().queued, 2u);
}

TEST_F(MusicWait, ForegroundTuneWaitsForTheNotesQueuedBeforeIt) {
    player.playTune("MBL4CDE");  // 3 notes of 262 + 37 ticks each
    EXPECT_EQ(host.clockSeconds(), 0.0);
    player.playTune("MFC");
    const Sequencer::Status status = sequencer.status();
    EXPECT_EQ(status.pendingNotes, 1u);
    EXPECT_EQ(status.recordsTaken, 5u);  // E's tone in its last tick
    EXPECT_NEAR(ticksNow(), 2 * (262 + 37) + 262 - 1, 0.05);
}

TEST_F(MusicWait, BackgroundTuneBehindAnotherWaitsOnlyForRoom) {
    player.playTune(DeathTune);  // 14 records, background from here on
    EXPECT_EQ(host.clockSeconds(), 0.0);
    player.playTune(LevelCompleteTune);  // 26 more: two must go first
    EXPECT_EQ(sequencer.status().recordsTaken, 2u);
    EXPECT_EQ(sequencer.status().queued, 38u);
}

TEST_F(MusicWait, TunesPlayOneAfterAnotherWithoutABreak) {
    player.playTune("MBMLC");
    host.advance(100 * Tick);
    player.playTune("MLD");
    host.advance(349.5 * Tick);
    const Sequencer::Status status = sequencer.status();
    EXPECT_EQ(status.recordsTaken, 2u);
    EXPECT_TRUE(status.playing);  // D runs from tick 300 to 600; it is now 449.5
    EXPECT_EQ(status.ticksLeft, 151u);
}

TEST_F(MusicWait, BadTuneQueuesNothing) {
    EXPECT_THROW(player.playTune("CDEX"), FatalError);
    EXPECT_EQ(sequencer.status().queued, 0u);
}

TEST_F(MusicWait, StopDropsEverythingQueued) {
    player.playTune("MB");
    player.playTune(TitleTune);
    player.stop();
    const Sequencer::Status status = sequencer.status();
    EXPECT_EQ(status.queued, 0u);
    EXPECT_EQ(status.pendingNotes, 0u);
    EXPECT_FALSE(status.playing);
    player.playTune("MFC");  // a later tune starts from an empty queue
    EXPECT_EQ(sequencer.status().queued, 2u);
}

}  // namespace
}  // namespace wendle
