// Cost of the level editor's work per key: a repaint (after a key, after a test-play
// covered the screen, with the overlay of a level with a snail), a flood fill, and what a
// file costs when it opens or is saved: its check and the replay of the whole-game demo.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/proof_replay.h"
#include "demo/demo_script.h"
#include "editor/file_check.h"
#include "editor/grid.h"
#include "levels/level_text.h"
#include "editor/screen.h"
#include "platform/null_host.h"
#include "platform/platform.h"

namespace {

using namespace wendle;

std::string shippedLevel() {
    std::ifstream in(std::string(WENDLE_SOURCE_DATA) + "/old/LVl1.LVL", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readData(const std::string& relative) {
    std::ifstream in(std::string(WENDLE_SOURCE_DATA) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void repaint(benchmark::State& state, bool wholeScreen, int level = 0) {
    NullHost host;
    Platform platform(host, DataFolder(WENDLE_SOURCE_DATA));
    const EditorBackdrop backdrop = EditorBackdrop::draw(platform, level);
    const std::string text = shippedLevel();
    const EditorView view{.level = 0,
                          .levelText = text,
                          .fileName = "c:\\old\\LVl1.LVL",
                          .cursor = {3, 4},
                          .chosen = '2',
                          .statusRows = {"LVl1.LVL, no other level", "unsaved  not proven  cell 4,5", "", ""},
                          .messageRows = 2,
                          .mark = std::nullopt,
                          .death = std::nullopt,
                          .overlay = &backdrop.start()};
    for (auto _ : state) paintEditorScreen(platform.screen(), backdrop, view, wholeScreen);
    benchmark::DoNotOptimize(platform.screen().pixels().data());
}

void BM_EditorRepaintAfterAKey(benchmark::State& state) { repaint(state, false); }
BENCHMARK(BM_EditorRepaintAfterAKey);

void BM_EditorRepaintWholeScreen(benchmark::State& state) { repaint(state, true); }
BENCHMARK(BM_EditorRepaintWholeScreen);

void BM_EditorCheckLevelFile(benchmark::State& state) {
    const std::string text = shippedLevel();
    for (auto _ : state) benchmark::DoNotOptimize(checkLevelFile(text));
}
BENCHMARK(BM_EditorCheckLevelFile);

// Level 11's racer: its path is worked out by the game's own snail steps on every repaint.
void BM_EditorRepaintWithASnailsPath(benchmark::State& state) { repaint(state, false, 11); }
BENCHMARK(BM_EditorRepaintWithASnailsPath);

void BM_EditorFloodFillWholeGrid(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(floodFilled(grassGrid(), {5, 5}, '2'));
}
BENCHMARK(BM_EditorFloodFillWholeGrid);

// Paid when a file opens and after every save: all 22 levels replayed from the title.
void BM_EditorWholeGameDemoCheck(benchmark::State& state) {
    const HeadlessProofReplayer replayer(WENDLE_SOURCE_DATA);
    const std::string text = shippedLevel();
    const std::vector<wendle::DemoStep> demo = wendle::parseDemo(readData("demos/whole_game.demo"), "whole_game.demo");
    for (auto _ : state) benchmark::DoNotOptimize(replayer.wholeGameCompletes(0, text, demo));
}
BENCHMARK(BM_EditorWholeGameDemoCheck)->Unit(benchmark::kMillisecond);

}  // namespace
