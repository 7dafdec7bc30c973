// playTune's queueing and its two waits.
#include "platform/music_player.h"

#include <algorithm>
#include <vector>

#include "platform/host.h"

namespace wendle {

void MusicPlayer::playTune(std::string_view tune) {
    const std::vector<NoteRecord> records = parseTune(tune, settings_);
    if (records.empty()) return;  // only settings: nothing to wait for
    for (const NoteRecord& record : records) queue(record);
    sequencer_.start();
    if (!settings_.background) waitForFinalNote();
}

void MusicPlayer::stop() { sequencer_.stop(); }

void MusicPlayer::queue(const NoteRecord& record) {
    while (!sequencer_.tryAppend(record)) {
        // Only the sequencer makes room, so it must be running before we wait on it.
        sequencer_.start();
        idleUntilNextTick();
    }
}

// The final note (or rest) and its gap sound while the caller goes on.
void MusicPlayer::waitForFinalNote() {
    for (;;) {
        const Sequencer::Status status = sequencer_.status();
        if (status.pendingNotes <= 1 && status.ticksLeft <= 1) return;
        idleUntilNextTick();
    }
}

// The sequencer changes state only on tick edges; waking just after the next one keeps
// virtual-clock runs exact and lets a window host service its events meanwhile.
void MusicPlayer::idleUntilNextTick() {
    const std::uint32_t samples = std::max<std::uint32_t>(sequencer_.status().samplesToNextTick, 1);
    host_.idle(double(samples) / Sequencer::SampleRate);
}

}  // namespace wendle
