// The PolyBLEP square wave.
#include "platform/note_wave.h"

namespace wendle {

namespace {

// The residual of a band-limited step, for a phase t within one sample (dt) of an edge.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float SquareWave::next(int frequency, int sampleRate) {
    const double dt = double(frequency) / sampleRate;
    double value = phase_ < 0.5 ? 1.0 : -1.0;
    value += polyBlep(phase_, dt);
    double falling = phase_ + 0.5;
    if (falling >= 1.0) falling -= 1.0;
    value -= polyBlep(falling, dt);
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(value) * Amplitude;
}

}  // namespace wendle
