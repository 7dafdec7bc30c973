// What a ghost costs before its level: the one replay of the level's proof that traces its
// figure frame by frame, for the longest level demo (level 4, 1198 frames) and the
// shortest; a window pays it once a level, at the level's first present.
#include <benchmark/benchmark.h>

#include <string>

#include "app/proof_replay.h"
#include "app/run_links.h"
#include "app/shared_levels.h"
#include "demo/demo_script.h"

namespace {

void traceLevel(benchmark::State& state, int level) {
    const std::string levelText = wendle::shippedLevelText(WENDLE_SOURCE_DATA, level);
    const std::vector<wendle::DemoStep> steps = wendle::loadDemo(wendle::levelDemoPath(WENDLE_SOURCE_DATA, level));
    const wendle::HeadlessProofReplayer replayer(WENDLE_SOURCE_DATA);
    std::size_t frames = 0;
    for (auto _ : state) {
        const auto trace = replayer.figureTrace(level, levelText, steps);
        frames = trace ? trace->size() : 0;
        benchmark::DoNotOptimize(trace);
    }
    state.SetLabel(std::to_string(frames) + " frames traced");
}

void BM_GhostTraceLongestLevelDemo(benchmark::State& state) { traceLevel(state, 3); }
BENCHMARK(BM_GhostTraceLongestLevelDemo)->Unit(benchmark::kMillisecond);

void BM_GhostTraceLevelOne(benchmark::State& state) { traceLevel(state, 0); }
BENCHMARK(BM_GhostTraceLevelOne)->Unit(benchmark::kMillisecond);

}  // namespace
