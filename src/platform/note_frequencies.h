// The pitch of a note: the octave-6 table, halved once for every octave below.
#pragma once

#include <array>
#include <cstddef>

namespace wendle {

inline constexpr int HighestOctave = 6;
inline constexpr int SemitonesPerOctave = 12;

// Hertz of C, C#, D, ... B in octave 6.
inline constexpr std::array<int, SemitonesPerOctave> Octave6Frequencies = {4186, 4435, 4699, 4978, 5274, 5588,
                                                                           5920, 6272, 6645, 7040, 7459, 7902};

// octave 0-6, semitone 0-11 above C; halves of the division round up.
constexpr int noteFrequency(int octave, int semitone) {
    const int shift = HighestOctave - octave;
    const int top = Octave6Frequencies[static_cast<std::size_t>(semitone)];
    return shift == 0 ? top : (top + (1 << (shift - 1))) >> shift;
}

}  // namespace wendle
