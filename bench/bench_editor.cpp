// Cost of the level editor's work per key: a repaint (after a key, and after a test-play
// covered the screen) and the check of a level file when it opens.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "editor/file_check.h"
#include "editor/level_text.h"
#include "editor/screen.h"
#include "platform/null_host.h"
#include "platform/platform.h"

namespace {

using namespace wendle;

std::string shippedLevel() {
    std::ifstream in(std::string(WENDLE_SOURCE_DATA) + "/old/LVl1.LVL", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void repaint(benchmark::State& state, bool wholeScreen) {
    NullHost host;
    Platform platform(host, DataFolder(WENDLE_SOURCE_DATA));
    const EditorBackdrop backdrop = EditorBackdrop::draw(platform, 0);
    const std::string text = shippedLevel();
    const EditorView view{.level = 0,
                          .levelText = text,
                          .fileName = "c:\\old\\LVl1.LVL",
                          .cursor = {3, 4},
                          .chosen = '2',
                          .statusRows = {"LVl1.LVL, no other level", "unsaved  not proven  cell 4,5", "", ""}};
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

}  // namespace
