// Every note sounds at its equal-tempered pitch, to the hertz the table rounds to, with A
// at 440 Hz in octave 2: the table against the twelfth roots of two, and the rendered wave
// against the same pitches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/note_frequencies.h"
#include "support/rendered_tune.h"

namespace wendle {
namespace {

constexpr double ConcertA = 440.0;  // A of octave 2, as the tunes' O2A
constexpr int SemitonesFromCToA = 9;
constexpr const char* NoteNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

double equalTempered(int octave, int semitone) {
    return ConcertA * std::pow(2.0, octave - 2 + (semitone - SemitonesFromCToA) / 12.0);
}

// Rising zero crossings over the whole sound, as a frequency.
double pitchOf(const std::vector<float>& sound) {
    std::vector<double> rises;
    for (std::size_t i = 1; i < sound.size(); ++i)
        if (sound[i - 1] < 0 && sound[i] >= 0)
            rises.push_back(double(i - 1) + sound[i - 1] / (sound[i - 1] - sound[i]));
    if (rises.size() < 2) return 0;
    return double(rises.size() - 1) * Sequencer::SampleRate / (rises.back() - rises.front());
}

TEST(EqualTemperament, TheTableIsEqualTemperament) {
    for (int semitone = 0; semitone < SemitonesPerOctave; ++semitone)
        for (int octave = 0; octave <= HighestOctave; ++octave)
            EXPECT_NEAR(noteFrequency(octave, semitone), equalTempered(octave, semitone), 1.0)
                << NoteNames[semitone] << " of octave " << octave;
}

TEST(EqualTemperament, EveryNoteOfOctaveTwoSoundsAtItsPitch) {
    for (int semitone = 0; semitone < SemitonesPerOctave; ++semitone) {
        const std::string name = NoteNames[semitone];
        const std::string tune = "MLO2" + (name.size() == 2 ? name.substr(0, 1) + "+" : name);
        EXPECT_NEAR(pitchOf(testing::renderedTune(tune, 0.2)), equalTempered(2, semitone), 1.0) << tune;
    }
}

}  // namespace
}  // namespace wendle
