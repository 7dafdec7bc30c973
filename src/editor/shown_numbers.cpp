// The one place the editor turns the game's numbers into people's words.
#include "editor/shown_numbers.h"

#include <array>

#include "levels/level_numbers.h"

namespace wendle {

namespace {

// Added to both column and row, so the grid's 0,0 reads as "cell 1,1".
constexpr int FirstShownCell = 1;

struct TileWord {
    char code;
    std::string_view name;
};

constexpr std::array<TileWord, 5> TileWords{{
    {'1', "grass"},
    {'2', "lava"},
    {'3', "road"},
    {'4', "border"},
    {'5', "water"},
}};
constexpr std::string_view EmptyWord = "empty";

}  // namespace

std::string levelName(int level) { return "level " + std::to_string(shownLevel(level)); }

// A single level takes the singular form from levelName; 1, 8 and 15 give "levels 2, 9, 16". An
// empty list leaves the bare word "levels".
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

std::string_view tileName(char code) {
    // Codes are compared as characters, '2' and not the number 2. A code that is not in the table
    // falls through to "empty", just as the empty cell does.
    for (const TileWord& word : TileWords) {
        if (word.code == code) return word.name;
    }
    return EmptyWord;
}

}  // namespace wendle
