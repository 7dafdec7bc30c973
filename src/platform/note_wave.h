// A band-limited square-wave oscillator for the sequencer's tones.
#pragma once

namespace wendle {

// PolyBLEP square: the two edges of every period are smoothed over about a sample each,
// which keeps the top octave (up to 7.9 kHz at 48 kHz) from folding back as audible
// aliases while costing only a few multiplications per sample.
class SquareWave {
public:
    static constexpr float Amplitude = 0.25f;

    // A tone starts on the rising edge; consecutive tones keep the phase running so
    // that legato notes join without a click.
    void restart() { phase_ = 0; }
    float next(int frequency, int sampleRate);

private:
    double phase_ = 0;  // of the current period, in [0, 1)
};

}  // namespace wendle
