// Fuzz target: a share code's proof replayed through the game, as every code that holds
// one is checked before play. What the proof reader takes is replayed on level 1 within
// the replay's bound on work (a slow input is a finding too); a completion never comes
// with the bound passed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/proof_replay.h"
#include "share/share_proof.h"

namespace {

const std::string SourceData = WENDLE_SOURCE_DATA;

std::string levelOneText() {
    std::ifstream in(SourceData + "/old/LVl1.LVL", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wendle;
    static const std::string level = levelOneText();
    static const HeadlessProofReplayer replayer(SourceData);
    std::vector<DemoStep> steps;
    try {
        steps = readProofBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const ProofVerdict verdict = replayer.verdict(0, level, steps);
    if (verdict.frame && (verdict.pastWorkLimit || *verdict.frame < 1)) std::abort();
    return 0;
}
