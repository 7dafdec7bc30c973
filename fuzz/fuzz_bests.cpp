// Fuzz target: bests files and the best runs beside them, which read without failing,
// keep only bests of real levels and difficulties, and read back the same from what they
// write.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/level_bests.h"
#include "levels/level_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wendle;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelBests bests = LevelBests::parse(text);
    const LevelBests again = LevelBests::parse(bests.text());
    if (!(again == bests)) std::abort();
    // Every best kept is a count of frames above none.
    for (int level = 0; level < LevelCount; ++level) {
        for (const int difficulty : {1, 2}) {
            const auto best = bests.best(level, difficulty);
            if (best && *best <= 0) std::abort();
        }
    }
    const BestRuns runs = BestRuns::parse(text);
    if (!(BestRuns::parse(runs.text()) == runs)) std::abort();
    return 0;
}
