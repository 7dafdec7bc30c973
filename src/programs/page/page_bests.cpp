// The page's bests store.
#include "programs/page/page_bests.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "host/web/web_page.h"
#include "levels/level_numbers.h"
#include "platform/read_limits.h"
#include "platform/regular_file.h"

namespace wendle {

namespace {

// The page's text passes through here in a fixed order: takeKeptText cuts it out of the arguments,
// keepPageText parks it, and openPageBests copies it into the store that parses it on load.
// Parking must come before the run opens its bests, or the run gets no store.
constexpr const char* KeptBestsName = "--kept-bests";
constexpr const char* KeptBestRunsName = "--kept-best-runs";

// Only a run's start reads these; nothing else sets them.
PageKeptText keptForRun;

// The page's text held to the cap of the desktop's file of the same kind.
const std::string& boundedText(const std::string& text, const ReadLimit& limit) {
    // Text of exactly the cap passes; only a longer one throws, before any parsing.
    if (text.size() > limit.bytes) {
        throw std::runtime_error("the page's kept text is larger than " + sizeText(limit.bytes) + ", more than " +
                                 std::string(limit.kind) + " holds");
    }
    return text;
}

// Only the first match is taken, and whatever follows the name counts as its value. From
// {"--kept-bests", "X", "--help"} it returns "X" and leaves {"--help"}.
std::optional<std::string> takeValue(std::vector<std::string>& args, const char* name) {
    const auto found = std::find(args.begin(), args.end(), name);
    if (found == args.end() || found + 1 == args.end()) return std::nullopt;
    // Moved out before the erase, which invalidates `found`.
    std::string value = std::move(*(found + 1));
    args.erase(found, found + 2);
    return value;
}

}  // namespace

PageKeptText takeKeptText(std::vector<std::string>& args) {
    PageKeptText kept;
    kept.bests = takeValue(args, KeptBestsName);
    kept.runs = takeValue(args, KeptBestRunsName);
    return kept;
}

LevelBests PageBests::load() {
    // Missing text gives empty bests, while text that is present but empty still goes to the
    // parser.
    return kept_.bests ? LevelBests::parse(boundedText(*kept_.bests, read_limits::Bests)) : LevelBests{};
}

BestRuns PageBests::loadRuns() {
    return kept_.runs ? BestRuns::parse(boundedText(*kept_.runs, read_limits::BestRuns)) : BestRuns{};
}

std::optional<std::string> PageBests::saveRuns(const BestRuns& runs) {
    if (keeps_) web_page::bestRunsKept(bestRunsJson(runs));
    return std::nullopt;
}

void keepPageText(PageKeptText kept) { keptForRun = std::move(kept); }

std::unique_ptr<BestsStore> openPageBests(const CommandLine& line) {
    // Either text alone is enough to open the store.
    if (!keptForRun.bests && !keptForRun.runs) return nullptr;
    return std::make_unique<PageBests>(keptForRun, line.timer);
}

std::string bestRunsJson(const BestRuns& runs) {
    // Starting from an object makes a run with no codes dump as {} rather than null.
    nlohmann::ordered_json kept = nlohmann::ordered_json::object();
    for (int difficulty = FirstBestDifficulty; difficulty <= LastBestDifficulty; ++difficulty) {
        for (int shown = FirstShownLevel; shown <= LastShownLevel; ++shown) {
            // The lookup takes the converted level, but the key keeps the shown one: shown level 3
            // at difficulty 2 becomes "3/2".
            if (auto code = runs.code(levelOfShown(shown), difficulty))
                kept[std::to_string(shown) + '/' + std::to_string(difficulty)] = std::move(*code);
        }
    }
    return kept.dump();
}

}  // namespace wendle
