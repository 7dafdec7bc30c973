// The one place the editor turns the game's numbers into people's.
#include "editor/shown_numbers.h"

namespace wendle {

std::string shownLevel(int level) { return "level " + std::to_string(level + 1); }

std::string shownLevels(const std::vector<int>& levels) {
    if (levels.size() == 1) return shownLevel(levels.front());
    std::string text = "levels";
    for (std::size_t i = 0; i < levels.size(); ++i) text += (i == 0 ? " " : ", ") + std::to_string(levels[i] + 1);
    return text;
}

std::string shownCell(CellPlace place) {
    return "cell " + std::to_string(place.column + 1) + "," + std::to_string(place.row + 1);
}

}  // namespace wendle
