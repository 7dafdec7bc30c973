// What the sequencer sounds: the death tune's seven tones at their pitches and lengths,
// the volume, band limiting in the top octave, and silence at once after stop().
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/tunes.h"
#include "platform/display.h"
#include "platform/music_player.h"
#include "support/rendered_tune.h"

namespace wendle {
namespace {

constexpr double SamplesPerTick = Sequencer::SampleRate * Sequencer::TickSeconds;

struct HeardTone {
    std::size_t begin = 0;  // first sample
    std::size_t end = 0;    // one past the last
    double hertz = 0;
};

// A tone is a stretch of sound between runs of at least `minSilence` exact zeros.
std::vector<HeardTone> findTones(const std::vector<float>& sound, std::size_t minSilence = 64) {
    std::vector<HeardTone> tones;
    std::size_t i = 0;
    while (i < sound.size()) {
        while (i < sound.size() && sound[i] == 0.0f) ++i;
        if (i == sound.size()) break;
        HeardTone tone{i, i, 0};
        std::size_t zeros = 0;
        for (; i < sound.size() && zeros < minSilence; ++i) {
            zeros = sound[i] == 0.0f ? zeros + 1 : 0;
            if (sound[i] != 0.0f) tone.end = i + 1;
        }
        tones.push_back(tone);
    }
    return tones;
}

// Frequency from the rising zero crossings, placed to a fraction of a sample.
double measureHertz(const std::vector<float>& sound, const HeardTone& tone) {
    std::vector<double> crossings;
    for (std::size_t i = tone.begin + 1; i < tone.end; ++i) {
        if (sound[i - 1] < 0.0f && sound[i] >= 0.0f)
            crossings.push_back(double(i - 1) + sound[i - 1] / (sound[i - 1] - sound[i]));
    }
    if (crossings.size() < 2) return 0;
    return (crossings.size() - 1) * Sequencer::SampleRate / (crossings.back() - crossings.front());
}

// Goertzel power of one frequency over the samples.
double powerAt(const std::vector<float>& samples, double hertz) {
    const double w = 2 * std::numbers::pi * hertz / Sequencer::SampleRate;
    double s1 = 0, s2 = 0;
    for (float x : samples) {
        const double s0 = x + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
}

using testing::renderedTune;

TEST(SequencerSound, DeathTuneSoundsItsSevenTonesAtTheirPitchesAndLengths) {
    const std::vector<float> sound = renderedTune(DeathTune, 0.5);
    const std::vector<HeardTone> tones = findTones(sound);
    const double expected[] = {82, 87, 98, 82, 87, 73, 65};  // E F G E F D C of octave 0
    ASSERT_EQ(tones.size(), std::size(expected));
    for (std::size_t k = 0; k < tones.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(measureHertz(sound, tones[k]), expected[k], 0.3);
        // Each note: a 31-tick tone, then a 4-tick gap.
        EXPECT_NEAR(double(tones[k].begin), 35 * k * SamplesPerTick, 2.0);
        EXPECT_NEAR(double(tones[k].end - tones[k].begin), 31 * SamplesPerTick, 2.0);
    }
    EXPECT_NEAR(double(tones.back().end), (6 * 35 + 31) * SamplesPerTick, 2.0);
}

TEST(SequencerSound, SquareWaveAtModerateVolume) {
    const std::vector<float> sound = renderedTune("MLO2C", 0.3);
    const auto [low, high] = std::minmax_element(sound.begin(), sound.end());
    EXPECT_NEAR(*high, SquareWave::Amplitude, 0.01);
    EXPECT_NEAR(*low, -SquareWave::Amplitude, 0.01);
    // A square wave stays at its peaks between edges.
    const auto atPeak = std::count_if(sound.begin(), sound.end(),
                                      [](float x) { return std::abs(std::abs(x) - SquareWave::Amplitude) < 1e-6; });
    EXPECT_GT(atPeak, static_cast<long>(sound.size() * 9 / 10));
}

TEST(SequencerSound, TopOctaveDoesNotAlias) {
    // B of octave 6, 7902 Hz: a naive square folds its 5th and 7th harmonics back to
    // 8490 and 7314 Hz at a fifth and a seventh of the fundamental's amplitude.
    std::vector<float> sound = renderedTune("MLO6B", 0.2);
    sound.resize(Sequencer::SampleRate / 10);
    const double fundamental = powerAt(sound, 7902);
    for (double alias : {8490.0, 7314.0}) {
        const double decibels = 10 * std::log10(powerAt(sound, alias) / fundamental);
        EXPECT_LT(decibels, -30.0) << alias << " Hz";
    }
}

TEST(SequencerSound, StopSilencesAtOnceInTheMiddleOfATone) {
    Sequencer sequencer;
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(sequencer.tryAppend({true, 440, 300}));
    sequencer.start();
    std::vector<float> samples(1000);
    sequencer.render(samples.data(), samples.size());
    ASSERT_TRUE(std::any_of(samples.begin(), samples.end(), [](float x) { return x != 0.0f; }));
    sequencer.stop();
    sequencer.render(samples.data(), samples.size());
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float x) { return x == 0.0f; }));
    EXPECT_EQ(sequencer.status().queued, 0u);
    EXPECT_FALSE(sequencer.status().playing);
}

}  // namespace
}  // namespace wendle
