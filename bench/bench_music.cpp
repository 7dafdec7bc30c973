// The music player's costs: parsing the longest tune, and rendering a second of sound.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/tunes.h"
#include "platform/music_player.h"
#include "platform/sequencer.h"

namespace {

using wendle::Sequencer;

void BM_ParseEndingTuneA(benchmark::State& state) {
    for (auto _ : state) {
        wendle::MusicSettings settings;
        benchmark::DoNotOptimize(wendle::parseTune(wendle::EndingTuneA, settings));
    }
}
BENCHMARK(BM_ParseEndingTuneA);

// One second of audio in device-sized buffers, the queue kept full of legato tones of
// the given octave, so every sample is a tone (the dearest case).
void BM_RenderOneSecond(benchmark::State& state) {
    const int octave = static_cast<int>(state.range(0));
    const std::size_t buffer = static_cast<std::size_t>(state.range(1));
    wendle::MusicSettings settings;
    settings.octave = octave;
    const std::vector<wendle::NoteRecord> records = wendle::parseTune("MLT255L64CDEFGAB", settings);
    Sequencer sequencer;
    std::vector<float> samples(buffer);
    std::size_t next = 0;
    for (auto _ : state) {
        for (std::size_t done = 0; done < Sequencer::SampleRate; done += buffer) {
            while (sequencer.tryAppend(records[next])) next = (next + 1) % records.size();
            sequencer.start();
            sequencer.render(samples.data(), buffer);
        }
        benchmark::DoNotOptimize(samples.data());
    }
    state.counters["realtime_x"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderOneSecond)->Args({0, 512})->Args({6, 512})->Args({6, 64})->Unit(benchmark::kMicrosecond);

}  // namespace
