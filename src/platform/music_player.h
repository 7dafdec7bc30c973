// The music player: parses tunes of the music macro language into tone and silence
// records, queues them for the sequencer and waits as foreground or background mode
// asks. Its settings live for the whole program and carry from one tune to the next.
#pragma once

#include <string_view>

#include "platform/sequencer.h"
#include "platform/tune_parser.h"
#include "platform/tune_settings.h"

namespace wendle {

class Host;

class MusicPlayer {
public:
    MusicPlayer(Host& host, Sequencer& sequencer) : host_(host), sequencer_(sequencer) {}

    // The game's playTune. Waits, on host.idle(), while the queue is full and, in
    // foreground mode, until the tune's final note is about to start. Throws
    // FatalError("Illegal function call") for a bad tune, before queueing any of it.
    void playTune(std::string_view tune);
    void stop();  // endProgram: silence, drop the queue

    const MusicSettings& settings() const { return settings_; }

private:
    void queue(const NoteRecord& record);
    void waitForFinalNote();
    void idleUntilNextTick();

    Host& host_;
    Sequencer& sequencer_;
    MusicSettings settings_;
};

}  // namespace wendle
