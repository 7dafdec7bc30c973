// Reading and writing the bests file.
#include "app/level_bests.h"

#include <sstream>
#include <system_error>

#include "app/strict_numbers.h"
#include "app/xdg_folders.h"
#include "levels/level_catalogue.h"
#include "levels/level_numbers.h"
#include "platform/atomic_file.h"
#include "platform/file_system.h"
#include "platform/read_limits.h"

namespace wendle {

namespace {

constexpr const char* BestsHeader =
    "# wendle bests: level (as the screen counts), difficulty (1 normal, 2 ultra hard), frames at 200 a second\n";
constexpr int FirstDifficulty = 1;
constexpr int LastDifficulty = 2;
// Far above any level's time: a day of play.
constexpr int MostFrames = 24 * 60 * 60 * 200;

std::optional<std::pair<std::pair<int, int>, int>> bestLine(const std::string& line) {
    std::istringstream words(line);
    std::string level, difficulty, frames, extra;
    if (!(words >> level >> difficulty >> frames) || (words >> extra)) return std::nullopt;
    const auto shown = strictWhole(level, FirstShownLevel, LastShownLevel);
    const auto kind = strictWhole(difficulty, FirstDifficulty, LastDifficulty);
    const auto count = strictWhole(frames, 1, MostFrames);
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
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line.front() == '#') continue;
        if (const auto entry = bestLine(line)) bests.offer(entry->first.first, entry->first.second, entry->second);
    }
    return bests;
}

std::optional<std::filesystem::path> bestsPath() {
    const auto folder = xdgFolder("XDG_STATE_HOME", ".local/state");
    if (!folder) return std::nullopt;
    return *folder / "bests";
}

LevelBests loadBests(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return {};
    return LevelBests::parse(readRegularFile(path, read_limits::Bests));
}

std::optional<std::string> saveBests(FileSystem& files, const std::filesystem::path& path, const LevelBests& bests) {
    if (path.has_parent_path() && !files.createFolders(path.parent_path())) {
        return "cannot make the folder " + path.parent_path().string();
    }
    return writeFileAtomically(files, path, bests.text());
}

}  // namespace wendle
