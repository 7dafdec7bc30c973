// The music player: parses tunes of the music macro language into tone and silence
// records, queues them for the sequencer and waits as foreground or background mode
// asks. Its settings live for the whole program and carry from one tune to the next.
#pragma once

#include <string_view>
#include <vector>

#include "platform/sequencer.h"

namespace wendle {

class Host;

enum class Articulation { Normal, Legato, Staccato };

struct MusicSettings {
    int tempo = 120;
    int defaultLength = 4;
    int octave = 4;
    Articulation articulation = Articulation::Normal;
    bool background = false;
};

// Parses one tune from the given settings, which it updates as the tune's commands
// say, and returns the records in order. Throws FatalError("Illegal function call").
std::vector<NoteRecord> parseTune(std::string_view tune, MusicSettings& settings);

class MusicPlayer {
public:
    MusicPlayer(Host& host, Sequencer& sequencer) : host_(host), sequencer_(sequencer) {}

    void playTune(std::string_view tune);  // the game's playTune
    void stop();                           // endProgram: silence, drop the queue

    const MusicSettings& settings() const { return settings_; }

private:
    Host& host_;
    Sequencer& sequencer_;
    MusicSettings settings_;
};

}  // namespace wendle
