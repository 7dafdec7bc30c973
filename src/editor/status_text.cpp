// Status rows: what a level maker needs to see at a glance while editing.
#include "editor/status_text.h"

#include "editor/shown_numbers.h"
#include "editor/status.h"
#include "levels/level_catalogue.h"
#include "levels/level_numbers.h"

namespace wendle {

namespace {

constexpr std::size_t RowWidth = 40;

// Cuts after the last slash of either kind, so "data\LVl1.LVL" gives "LVl1.LVL"; a name without a
// slash comes back whole.
std::string_view baseName(std::string_view name) {
    const std::size_t slash = name.find_last_of("\\/");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

std::vector<int> levelsSharingFile(int level) {
    const std::string_view own = levelEntry(static_cast<float>(level)).file;
    std::vector<int> levels;
    // Counts upwards and skips the level itself, so the result is in ascending order and is empty
    // when nobody shares the file.
    for (int other = 0; other < LevelCount; ++other) {
        if (other != level && levelEntry(static_cast<float>(other)).file == own) levels.push_back(other);
    }
    return levels;
}

std::string sharingText(int level, std::string_view fileName) {
    std::string others;
    // Each number brings its own leading blank, which is why "also levels" below ends without one.
    for (const int other : levelsSharingFile(level)) others += " " + std::to_string(shownLevel(other));
    const std::string name(baseName(fileName));
    return others.empty() ? name + ", no other level" : name + ", also levels" + others;
}

namespace {

constexpr std::size_t ShortMessageRows = 2;
constexpr std::size_t LongMessageRows = 3;

// `text` broken at blanks into `count` rows of at most `width`; what is left over after them.
std::vector<std::string> brokenRows(std::string_view text, std::size_t width, std::size_t count,
                                    std::string_view* rest = nullptr) {
    // All rows exist from the start, so callers may index every one; those the text does not reach
    // stay empty.
    std::vector<std::string> rows(count);
    std::size_t row = 0;
    while (!text.empty() && row < rows.size()) {
        // The search includes position `width` itself: with a width of 40, a blank at index 40
        // still allows a full row of 40 characters.
        std::size_t cut = text.size() <= width ? text.size() : text.rfind(' ', width);
        // A word longer than the row has no usable blank and is split at the width. Without this,
        // npos would reach remove_prefix, and a blank at the very front would waste a row.
        if (cut == std::string_view::npos || cut == 0) cut = std::min(width, text.size());
        rows[row++] = std::string(text.substr(0, cut));
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    // Blanks after the last cut are already gone, so an empty rest means that the whole text
    // fitted.
    if (rest != nullptr) *rest = text;
    return rows;
}

}  // namespace

std::array<std::string, 2> messageRows(std::string_view text, std::size_t width) {
    const std::vector<std::string> rows = brokenRows(text, width, ShortMessageRows);
    return {rows[0], rows[1]};
}

int statusMessageRows(const EditorStatus& status) {
    std::string_view rest;
    // A trial break into two rows: anything left over asks for the third.
    brokenRows(status.message, RowWidth, ShortMessageRows, &rest);
    return static_cast<int>(rest.empty() ? ShortMessageRows : LongMessageRows);
}

std::array<std::string, StatusRowCount> statusRows(const EditorStatus& status, std::string_view fileName) {
    const std::string place = cellName(status.cursor);
    const std::string savedRow = std::string(status.saved ? "saved" : "unsaved") + "  " +
                                 (status.proven ? "proven" : "not proven") + "  " + place;
    // A long message takes the place of the file and sharing row, so the row count stays the same
    // and savedRow moves to the top. Text beyond the third row is dropped.
    if (statusMessageRows(status) == static_cast<int>(LongMessageRows)) {
        const std::vector<std::string> message = brokenRows(status.message, RowWidth, LongMessageRows);
        return {savedRow, message[0], message[1], message[2]};
    }
    const std::array<std::string, 2> message = messageRows(status.message, RowWidth);
    return {sharingText(status.level, fileName), savedRow, message[0], message[1]};
}

}  // namespace wendle
