// The bests and their text.
#include "app/level_bests.h"

#include <algorithm>
#include <vector>

#include "app/kept_lines.h"
#include "app/run_clock.h"
#include "app/strict_numbers.h"
#include "game/ending_screen.h"
#include "levels/level_catalogue.h"
#include "levels/level_numbers.h"

namespace wendle {

namespace {

// Keeps the fewest frames for each level and difficulty in a sorted map, and turns that map into
// text and back. Reading passes each line through bestLine, which checks its three words, and then
// through offer, so text is held to the same rules as a best offered in play. The map counts
// levels from 0; the screen's numbers appear only in the text and are converted on the way in and
// out.
constexpr const char* BestsHeader =
    "# wendle bests: level (as the screen counts), difficulty (1 normal, 2 ultra hard), frames at 200 a second\n";
// Far above any level's time: a day of play.
constexpr int MostFrames = 24 * 60 * 60 * ClockFramesPerSecond;

std::optional<std::pair<std::pair<int, int>, int>> bestLine(const std::vector<std::string_view>& words) {
    if (words.size() != 3) return std::nullopt;
    const auto shown = strictWhole(words[0], FirstShownLevel, LastShownLevel);
    const auto kind = strictWhole(words[1], FirstBestDifficulty, LastBestDifficulty);
    const auto count = strictWhole(words[2], 1, MostFrames);
    if (!shown || !kind || !count) return std::nullopt;
    return std::pair{std::pair{levelOfShown(*shown), *kind}, *count};
}

}  // namespace

std::optional<int> LevelBests::best(int level, int difficulty) const {
    const auto found = frames_.find({level, difficulty});
    if (found == frames_.end()) return std::nullopt;
    return found->second;
}

bool LevelBests::offer(int level, int difficulty, int frames) {
    if (level < 0 || level >= LevelCount || frames <= 0) return false;
    // try_emplace leaves an existing entry alone, so one lookup serves both cases. With 500 kept,
    // 480 replaces it, while another 500 is no improvement and returns false.
    const auto [place, added] = frames_.try_emplace({level, difficulty}, frames);
    if (added) return true;
    if (frames >= place->second) return false;
    place->second = frames;
    return true;
}

std::string LevelBests::text() const {
    std::string text = BestsHeader;
    for (const auto& [key, frames] : frames_) {
        text += std::to_string(shownLevel(key.first)) + ' ' + std::to_string(key.second) + ' ' +
                std::to_string(frames) + '\n';
    }
    return text;
}

LevelBests LevelBests::parse(std::string_view text) {
    LevelBests bests;
    forEachKeptLine(text, [&bests](const std::vector<std::string_view>& words) {
        // Two lines for the same level and difficulty leave the lower count, whatever their order.
        if (const auto entry = bestLine(words)) bests.offer(entry->first.first, entry->first.second, entry->second);
    });
    return bests;
}

}  // namespace wendle
