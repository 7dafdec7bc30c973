// The bests the page keeps in its storage, as the program sees them: the page hands them
// over at the start as two arguments of its own, read as the desktop reads its bests files
// (the same caps, the same line readers), and hears of each beaten best's run code.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/level_bests.h"

namespace wendle {

struct CommandLine;

// What the page handed over: the bests' and the best runs' text, as the desktop's files hold them.
struct PageKeptText {
    std::optional<std::string> bests;
    std::optional<std::string> runs;
};

// Takes "--kept-bests TEXT" and "--kept-best-runs TEXT" out of `args`, which the desktop's
// parser then reads without them. A name with no text after it is left for that parser to refuse.
PageKeptText takeKeptText(std::vector<std::string>& args);

// The page's store: the bests it keeps itself, from the timer's state (web/page/timer.js),
// so saving them here does nothing; a beaten best's run codes go back to the page, which
// keeps them only while it keeps the bests, with the timer on.
class PageBests : public BestsStore {
public:
    PageBests(PageKeptText kept, bool keeps) : kept_(std::move(kept)), keeps_(keeps) {}
    LevelBests load() override;
    std::optional<std::string> save(const LevelBests&) override { return std::nullopt; }
    BestRuns loadRuns() override;
    std::optional<std::string> saveRuns(const BestRuns& runs) override;

private:
    PageKeptText kept_;
    bool keeps_;
};

// Hands the page's store to the run that `line` starts (ApplicationParts::openBests); none
// when the page handed nothing over.
void keepPageText(PageKeptText kept);
std::unique_ptr<BestsStore> openPageBests(const CommandLine& line);

// The best runs as the page keeps them: {"level/difficulty": code}, levels as the screen counts them.
std::string bestRunsJson(const BestRuns& runs);

}  // namespace wendle
