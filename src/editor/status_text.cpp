// Status rows: what a level maker needs to see at a glance while editing.
#include "editor/status_text.h"

#include "editor/status.h"
#include "levels/level_catalogue.h"
#include "levels/level_numbers.h"

namespace wendle {

namespace {

constexpr std::size_t RowWidth = 40;

// Either slash ends a folder part, so "a\b/c.LVL" gives "c.LVL"; a name without one comes back
// whole.
std::string_view baseName(std::string_view name) {
    const std::size_t slash = name.find_last_of("\\/");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

// Compares the catalogue's names exactly, letter case included; the result is in ascending order
// and empty when the file belongs to `level` alone.
std::vector<int> levelsSharingFile(int level) {
    const std::string_view own = levelEntry(static_cast<float>(level)).file;
    std::vector<int> levels;
    for (int other = 0; other < LevelCount; ++other) {
        if (other != level && levelEntry(static_cast<float>(other)).file == own) levels.push_back(other);
    }
    return levels;
}

std::string sharingText(int level, std::string_view fileName) {
    std::string others;
    // Each number brings its own leading blank, so the list joins directly onto "also levels".
    for (const int other : levelsSharingFile(level)) others += " " + std::to_string(shownLevel(other));
    const std::string name(baseName(fileName));
    return others.empty() ? name + ", no other level" : name + ", also levels" + others;
}

// Text that doesn't fit in the two rows is dropped without a mark; a short text leaves the second
// row empty.
std::array<std::string, 2> messageRows(std::string_view text, std::size_t width) {
    std::array<std::string, 2> rows;
    std::size_t row = 0;
    while (!text.empty() && row < rows.size()) {
        // The search includes the position just past the row, so a word that exactly fills it
        // stays: at width 5, "hello world" cuts at 5 into "hello" and "world".
        std::size_t cut = text.size() <= width ? text.size() : text.rfind(' ', width);
        // With no blank to break at, or only a leading one, the word is split at the width.
        if (cut == std::string_view::npos || cut == 0) cut = std::min(width, text.size());
        rows[row++] = std::string(text.substr(0, cut));
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    return rows;
}

std::array<std::string, StatusRowCount> statusRows(const EditorStatus& status, std::string_view fileName) {
    const std::string place =
        "cell " + std::to_string(status.cursor.column + 1) + "," + std::to_string(status.cursor.row + 1);
    const std::array<std::string, 2> message = messageRows(status.message, RowWidth);
    return {sharingText(status.level, fileName),
            std::string(status.saved ? "saved" : "unsaved") + "  " + (status.proven ? "proven" : "not proven") + "  " +
                place,
            message[0], message[1]};
}

}  // namespace wendle
