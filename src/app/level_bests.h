// The player's best time of each level, per difficulty, as frames of play, and their text:
// one "level difficulty frames" line a best, levels as the screen counts them (the desktop
// keeps it as the file $XDG_STATE_HOME/wendle/bests, src/app/editing/bests_file.h).
// Reading never fails: a line it cannot use is left out, and the next text leaves it out too.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace wendle {

// The difficulties bests are kept for: 1 normal, 2 ultra hard.
inline constexpr int FirstBestDifficulty = 1;
inline constexpr int LastBestDifficulty = 2;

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

// The keys of the best attempt at each level and difficulty, as run codes: one "level
// difficulty code" line each, levels as the screen counts them. Reading never fails: a
// line it cannot use is left out. Whether a code reads is its reader's to say.
class BestRuns {
public:
    // level: the game's number, 0 to 21.
    std::optional<std::string> code(int level, int difficulty) const;
    void keep(int level, int difficulty, std::string code);

    std::string text() const;
    static BestRuns parse(std::string_view text);

    bool operator==(const BestRuns&) const = default;

private:
    std::map<std::pair<int, int>, std::string> codes_;
};

// Where a run keeps its bests between runs.
class BestsStore {
public:
    virtual ~BestsStore() = default;
    // The bests kept so far; none at first. Throws std::runtime_error when they are there
    // but cannot be read.
    virtual LevelBests load() = 0;
    // Keeps them all. Nothing on success, else why not.
    virtual std::optional<std::string> save(const LevelBests& bests) = 0;
    // The best attempts' keys kept beside the bests, as load and save do the bests; a
    // store may keep none.
    virtual BestRuns loadRuns() { return {}; }
    virtual std::optional<std::string> saveRuns(const BestRuns&) { return std::nullopt; }
};

}  // namespace wendle
