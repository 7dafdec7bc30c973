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

// Where a run keeps its bests between runs.
class BestsStore {
public:
    virtual ~BestsStore() = default;
    // The bests kept so far; none at first. Throws std::runtime_error when they are there
    // but cannot be read.
    virtual LevelBests load() = 0;
    // Keeps them all. Nothing on success, else why not.
    virtual std::optional<std::string> save(const LevelBests& bests) = 0;
};

}  // namespace wendle
