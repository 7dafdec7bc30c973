// The player's best time of each level, per difficulty, as frames of play: a small text
// file in the state folder ($XDG_STATE_HOME/wendle/bests), one "level difficulty frames"
// line a best, levels as the screen counts them. Reading never fails: a line it cannot
// use is left out, and the next best written leaves it out too.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace wendle {

class FileSystem;

class LevelBests {
public:
    // level: the game's number, 0 to 21.
    std::optional<int> best(int level, int difficulty) const;
    // Keeps the frames when they beat the best so far (or there is none); true when they did.
    bool offer(int level, int difficulty, int frames);

    std::string text() const;
    static LevelBests parse(std::string_view text);

    bool operator==(const LevelBests&) const = default;

private:
    std::map<std::pair<int, int>, int> frames_;
};

// $XDG_STATE_HOME/wendle/bests, else ~/.local/state/wendle/bests; nothing without either.
std::optional<std::filesystem::path> bestsPath();

// The bests in the file; none when it is missing. Throws FileReadError when it is there
// but cannot be read (a folder, a pipe, too big).
LevelBests loadBests(const std::filesystem::path& path);

// Writes the whole file atomically, making its folder first. Nothing on success, else why not.
std::optional<std::string> saveBests(FileSystem& files, const std::filesystem::path& path, const LevelBests& bests);

}  // namespace wendle
