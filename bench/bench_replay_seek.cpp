// What a seek costs in the replay viewer, which runs the game from its start to the frame:
// a level's demo to its last frame, the whole game's demo to its middle and to its end,
// and the run that first counts a replay's frames.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "app/replay_run.h"
#include "app/replay_viewer.h"
#include "platform/frame_rate.h"
#include "platform/program_end.h"

namespace {

using wendle::ReplaySetup;

ReplaySetup setupOf(const std::string& demo, int warp) {
    return ReplaySetup{
        WENDLE_SOURCE_DATA, warp, wendle::DefaultFramesPerSecond, 3600,
        wendle::readReplaySource(WENDLE_SOURCE_DATA, std::string(WENDLE_SOURCE_DATA) + "/demos/" + demo)};
}

// share: how far into the replay the seek goes, in per cent of its frames.
void seek(benchmark::State& state, const ReplaySetup& setup, int share) {
    const int end = wendle::replayFrameCount(setup);
    const int frame = std::max(1, end * share / 100);
    for (auto _ : state) {
        wendle::ReplayViewer viewer(end, frame, 1.0 / wendle::DefaultFramesPerSecond, nullptr);
        wendle::ProgramEnd ended;
        benchmark::DoNotOptimize(wendle::runViewedReplay(setup, viewer, ended));
    }
    state.SetLabel("frame " + std::to_string(frame) + " of " + std::to_string(end));
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frame), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReplaySeekLevelDemoToItsEnd(benchmark::State& state) { seek(state, setupOf("level03.demo", 2), 100); }
BENCHMARK(BM_ReplaySeekLevelDemoToItsEnd)->Unit(benchmark::kMillisecond);

void BM_ReplaySeekWholeGameToItsMiddle(benchmark::State& state) { seek(state, setupOf("whole_game.demo", 0), 50); }
BENCHMARK(BM_ReplaySeekWholeGameToItsMiddle)->Unit(benchmark::kMillisecond);

void BM_ReplaySeekWholeGameToItsEnd(benchmark::State& state) { seek(state, setupOf("whole_game.demo", 0), 100); }
BENCHMARK(BM_ReplaySeekWholeGameToItsEnd)->Unit(benchmark::kMillisecond);

void BM_ReplayFrameCountWholeGame(benchmark::State& state) {
    const ReplaySetup setup = setupOf("whole_game.demo", 0);
    for (auto _ : state) benchmark::DoNotOptimize(wendle::replayFrameCount(setup));
}
BENCHMARK(BM_ReplayFrameCountWholeGame)->Unit(benchmark::kMillisecond);

}  // namespace
