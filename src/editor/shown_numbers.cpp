// The one place the editor turns the game's numbers into people's words.
#include "editor/shown_numbers.h"

#include "levels/level_numbers.h"

namespace wendle {

namespace {

constexpr int FirstShownCell = 1;

}  // namespace

std::string levelName(int level) { return "level " + std::to_string(shownLevel(level)); }

std::string levelNames(const std::vector<int>& levels) {
    if (levels.size() == 1) return levelName(levels.front());
    std::string text = "levels";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        text += (i == 0 ? " " : ", ") + std::to_string(shownLevel(levels[i]));
    }
    return text;
}

std::string cellName(CellPlace place) {
    return "cell " + std::to_string(place.column + FirstShownCell) + "," + std::to_string(place.row + FirstShownCell);
}

}  // namespace wendle
