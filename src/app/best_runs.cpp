// The best runs and their text. A code is kept as the line gives it: the ghost reads it
// through the run codes' own reader when it is raced, and passes over one that is refused.
#include <string>

#include "app/kept_lines.h"
#include "app/level_bests.h"
#include "app/strict_numbers.h"
#include "levels/level_numbers.h"
#include "share/run_code.h"

namespace wendle {

namespace {

constexpr const char* BestRunsHeader =
    "# wendle best runs: level (as the screen counts), difficulty (1 normal, 2 ultra hard), run code\n";

}  // namespace

std::optional<std::string> BestRuns::code(int level, int difficulty) const {
    const auto found = codes_.find({level, difficulty});
    if (found == codes_.end()) return std::nullopt;
    return found->second;
}

void BestRuns::keep(int level, int difficulty, std::string code) { codes_[{level, difficulty}] = std::move(code); }

std::string BestRuns::text() const {
    std::string text = BestRunsHeader;
    for (const auto& [key, code] : codes_)
        text += std::to_string(shownLevel(key.first)) + ' ' + std::to_string(key.second) + ' ' + code + '\n';
    return text;
}

BestRuns BestRuns::parse(std::string_view text) {
    BestRuns runs;
    forEachKeptLine(text, [&runs](const std::vector<std::string_view>& words) {
        if (words.size() != 3 || words[2].size() > MaxRunCodeLength) return;
        const auto shown = strictWhole(words[0], FirstShownLevel, LastShownLevel);
        const auto kind = strictWhole(words[1], FirstBestDifficulty, LastBestDifficulty);
        if (shown && kind) runs.keep(levelOfShown(*shown), *kind, std::string(words[2]));
    });
    return runs;
}

}  // namespace wendle
