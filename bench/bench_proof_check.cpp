// What a share code's proof costs to check: a shipped level's, and the codes that spin
// the most work the check allows (a key held at the title, the title's pages again and
// again, a key held in play, the longest proof a code holds), refused at the bound.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/shared_levels.h"
#include "share/share_code.h"
#include "share/shared_level_file.h"

namespace {

using wendle::DemoStep;
using Kind = DemoStep::Kind;

std::string levelOneFile() {
    std::ifstream in(std::string(WENDLE_SOURCE_DATA) + "/old/LVl1.LVL", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string codeOf(std::vector<DemoStep> proof) {
    // Read once: the longest code is found by growing a proof a step at a time.
    static const wendle::SharedCells cells = wendle::sharedCellsOfLevelFile(levelOneFile());
    return wendle::shareCodeOf(wendle::SharedLevel{1, cells, std::move(proof)});
}

DemoStep held(const char* keystroke) { return {Kind::Key, keystroke, wendle::MaxStepCount}; }

std::string longestCode() {
    std::vector<DemoStep> proof;
    std::string code;
    for (bool other = false;; other = !other) {
        proof.push_back(held(other ? "3" : "2"));
        std::string longer = codeOf(proof);
        if (longer.size() > wendle::MaxShareCodeLength) return code;
        code = std::move(longer);
    }
}

void checkCode(benchmark::State& state, const std::string& code) {
    for (auto _ : state) benchmark::DoNotOptimize(wendle::prepareSharedPlay(WENDLE_SOURCE_DATA, code));
    state.SetLabel(std::to_string(code.size()) + " characters");
}

void BM_ProofCheckShippedLevel(benchmark::State& state) {
    checkCode(state, wendle::shareLevelOfData(WENDLE_SOURCE_DATA, 22).code);
}
BENCHMARK(BM_ProofCheckShippedLevel)->Unit(benchmark::kMillisecond);

void BM_ProofCheckKeyHeldAtTheTitle(benchmark::State& state) { checkCode(state, codeOf({held("1")})); }
BENCHMARK(BM_ProofCheckKeyHeldAtTheTitle)->Unit(benchmark::kMillisecond);

void BM_ProofCheckTitlePagesAgainAndAgain(benchmark::State& state) { checkCode(state, codeOf({held("3")})); }
BENCHMARK(BM_ProofCheckTitlePagesAgainAndAgain)->Unit(benchmark::kMillisecond);

void BM_ProofCheckKeyHeldInPlay(benchmark::State& state) {
    checkCode(state, codeOf({{Kind::Key, "1", 2}, {Kind::Key, "n", 1}, held("q")}));
}
BENCHMARK(BM_ProofCheckKeyHeldInPlay)->Unit(benchmark::kMillisecond);

void BM_ProofCheckLongestCode(benchmark::State& state) { checkCode(state, longestCode()); }
BENCHMARK(BM_ProofCheckLongestCode)->Unit(benchmark::kMillisecond);

}  // namespace
