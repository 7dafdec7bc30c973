// What a share code's proof costs to check: a shipped level's, and the codes that spin
// the most work the check allows (tests/support/hostile_share_codes.h), refused at the
// bound.
#include <benchmark/benchmark.h>

#include <string>

#include "app/shared_levels.h"
#include "support/hostile_share_codes.h"

namespace {

void checkCode(benchmark::State& state, const std::string& code) {
    for (auto _ : state) benchmark::DoNotOptimize(wendle::prepareSharedPlay(WENDLE_SOURCE_DATA, code));
    state.SetLabel(std::to_string(code.size()) + " characters");
}

// Made once: the longest code is found by growing a proof a step at a time.
const std::vector<wendle::hostile::NamedCode>& hostile() {
    static const auto codes = wendle::hostile::hostileCodes(WENDLE_SOURCE_DATA);
    return codes;
}

void BM_ProofCheckShippedLevel(benchmark::State& state) {
    checkCode(state, wendle::shareLevelOfData(WENDLE_SOURCE_DATA, 22).code);
}
BENCHMARK(BM_ProofCheckShippedLevel)->Unit(benchmark::kMillisecond);

void BM_ProofCheckKeyHeldAtTheTitle(benchmark::State& state) { checkCode(state, hostile()[0].code); }
BENCHMARK(BM_ProofCheckKeyHeldAtTheTitle)->Unit(benchmark::kMillisecond);

void BM_ProofCheckTitlePagesAgainAndAgain(benchmark::State& state) { checkCode(state, hostile()[1].code); }
BENCHMARK(BM_ProofCheckTitlePagesAgainAndAgain)->Unit(benchmark::kMillisecond);

void BM_ProofCheckKeyHeldInPlay(benchmark::State& state) { checkCode(state, hostile()[2].code); }
BENCHMARK(BM_ProofCheckKeyHeldInPlay)->Unit(benchmark::kMillisecond);

void BM_ProofCheckLongestCode(benchmark::State& state) { checkCode(state, hostile()[3].code); }
BENCHMARK(BM_ProofCheckLongestCode)->Unit(benchmark::kMillisecond);

}  // namespace
