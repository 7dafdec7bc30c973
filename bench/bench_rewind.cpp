// What one press of rewind costs: the attempt's frames replayed from its start, unseen, on
// the shipped level 1 with the figure standing, after 10 s, 100 s and 1000 s of play.
#include <benchmark/benchmark.h>

#include "levels/level_setup.h"
#include "levels/run_state.h"
#include "platform/null_host.h"
#include "platform/platform.h"
#include "play/attempt_rewind.h"

namespace {

using namespace wendle;

constexpr int FramesASecond = 200;

void BM_RewindAfterPlaying(benchmark::State& state) {
    const auto played = static_cast<int>(state.range(0)) * FramesASecond;
    NullHost host;
    Platform platform(host, DataFolder(WENDLE_SOURCE_DATA));
    platform.screen().setScreenMode(ScreenMode::Mode320x200x256);
    RunState run;
    run.character = 1;
    run.attempts = 1;
    resetForLevel(run);
    setUpLevel(platform, run);
    AttemptRewind rewind(platform, run);
    for (int frame = 1; frame < played; ++frame) rewind.polled("");
    long replayed = 0;
    for (auto _ : state) {
        const int landed = rewind.rewind(platform, run, played);
        replayed += landed;
        // Played on to where the press was, so that every press replays as much.
        for (int frame = landed; frame < played; ++frame) rewind.polled("");
    }
    state.counters["replayed frames/s"] =
        benchmark::Counter(static_cast<double>(replayed), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_RewindAfterPlaying)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
