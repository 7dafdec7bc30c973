// The music player's settings, which live for the whole program and carry from one
// tune to the next.
#pragma once

namespace wendle {

enum class Articulation { Normal, Legato, Staccato };

struct MusicSettings {
    int tempo = 120;        // quarter notes per minute, 32-255
    int defaultLength = 4;  // 1-64: 4 is a quarter note
    int octave = 4;         // 0-6
    Articulation articulation = Articulation::Normal;
    bool background = false;

    friend bool operator==(const MusicSettings&, const MusicSettings&) = default;
};

}  // namespace wendle
