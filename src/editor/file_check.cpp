// Reads a level file with the game's own item reader and compares it with the one form
// the editor writes: a file is edited as it is only when saving it unchanged would give
// back the same bytes, so nothing on disk is lost without the player's word. Text the
// game cannot read as meant (UTF-16, line feeds alone) is mended before the items are
// taken, so a conversion keeps every cell the maker wrote.
#include "editor/file_check.h"

#include <optional>

#include "levels/level_text.h"
#include "editor/shown_numbers.h"
#include "levels/level_file_reader.h"
#include "levels/tile_marks.h"

namespace wendle {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleMark = "\xFF\xFE";
constexpr std::string_view Utf16BigMark = "\xFE\xFF";
constexpr char LineFeed = '\n';
constexpr char CarriageReturn = '\r';
constexpr char Unknown = '?';
constexpr unsigned HighestByte = 0xFF;

struct ReadItems {
    std::vector<std::string> beforeEnd;  // up to the end code, or to the end of the file
    bool endCode = false;
    std::size_t count = 0;  // items before the end code; a file may hold any number
};

ReadItems readItems(std::string_view bytes) {
    ByteViewBuffer buffer(bytes);
    LevelFileReader reader(buffer);
    ReadItems read;
    for (std::optional<std::string> item = reader.nextItem(); item; item = reader.nextItem()) {
        if (*item == EndCode) {
            read.endCode = true;
            break;
        }
        if (read.count < GridCellCount) read.beforeEnd.push_back(std::move(*item));
        ++read.count;
    }
    return read;
}

// An odd item is quoted in a message this far: it may be 255 characters long.
constexpr std::size_t ShownItemLength = 6;

bool isEmptyItem(const std::string& item) { return item.empty() || item == EmptyCode; }

void addProblem(LevelFileCheck& check, std::string why, std::string drops) {
    check.problems.push_back(std::move(why));
    check.conversionDrops.push_back(std::move(drops));
}

// UTF-16 with its byte-order mark, to one byte a character; none: not UTF-16.
std::optional<std::string> fromUtf16(std::string_view bytes, int& unknown) {
    const bool little = bytes.starts_with(Utf16LittleMark);
    if (!little && !bytes.starts_with(Utf16BigMark)) return std::nullopt;
    std::string text;
    unknown = 0;
    for (std::size_t i = Utf16LittleMark.size(); i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        const unsigned unit = little ? first | (second << 8) : (first << 8) | second;
        if (unit > HighestByte) ++unknown;
        text += unit > HighestByte ? Unknown : static_cast<char>(unit);
    }
    return text;
}

// The text as the maker meant it, in 8 bits; what was changed goes into `check`.
std::string decodedText(LevelFileCheck& check, std::string_view bytes) {
    int unknown = 0;
    if (std::optional<std::string> text = fromUtf16(bytes, unknown)) {
        std::string drops = "reads it as UTF-16, one byte a character";
        if (unknown > 0) drops += " (" + std::to_string(unknown) + " beyond 8 bits become ?)";
        addProblem(check, "UTF-16 text", std::move(drops));
        return *text;
    }
    if (bytes.starts_with(Utf8Mark)) {
        addProblem(check, "a UTF-8 mark", "drops the 3-byte mark at its start");
        return std::string(bytes.substr(Utf8Mark.size()));
    }
    return std::string(bytes);
}

// A line feed alone ends no item in the game: every line runs into the next.
std::string withCrLfLineEnds(LevelFileCheck& check, const std::string& text) {
    std::string mended;
    int lone = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == LineFeed && (i == 0 || text[i - 1] != CarriageReturn)) {
            mended += CarriageReturn;
            ++lone;
        }
        mended += text[i];
    }
    if (lone > 0) {
        addProblem(check, std::to_string(lone) + " line ends LF alone",
                   "makes " + std::to_string(lone) + " LF line ends CR LF");
    }
    return mended;
}

void checkItemCount(LevelFileCheck& check, std::size_t count) {
    const std::string items = std::to_string(count);
    if (count > GridCellCount) {
        addProblem(check, items + " items, grid holds 120", "drops items 121-" + items);
    } else if (count < GridCellCount) {
        addProblem(check, "only " + items + " items", "adds " + std::to_string(GridCellCount - count) + " empty cells");
    }
}

void checkItemCodes(LevelFileCheck& check, const std::vector<std::string>& items) {
    int odd = 0;
    std::string first;
    std::size_t firstIndex = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        if (tileKindOf(item) != nullptr) {
            check.cells[i] = item[0];
        } else {
            if (!isEmptyItem(item) && odd++ == 0) {
                first = item;
                firstIndex = i;
            }
            check.cells[i] = EmptyCell;
        }
    }
    if (odd > 0) {
        const CellPlace place{static_cast<int>(firstIndex) % GridColumns, static_cast<int>(firstIndex) / GridColumns};
        addProblem(check,
                   std::to_string(odd) + " items not codes (\"" + printableText(first.substr(0, ShownItemLength)) +
                       "\" at " + cellName(place) + ")",
                   "empties those " + std::to_string(odd) + " cells");
    }
}

}  // namespace

LevelFileCheck checkLevelFile(std::string_view bytes) {
    LevelFileCheck check;
    check.cells.fill(EmptyCell);
    const ReadItems asItIs = readItems(bytes);
    for (std::size_t i = 0; i < asItIs.beforeEnd.size(); ++i) check.items[i] = asItIs.beforeEnd[i];

    const std::string text = withCrLfLineEnds(check, decodedText(check, bytes));
    const std::size_t textProblems = check.problems.size();
    const ReadItems read = readItems(text);
    if (!read.endCode) addProblem(check, "no end code 6", "adds the end code");
    checkItemCount(check, read.count);
    checkItemCodes(check, read.beforeEnd);
    if (text.find_first_of(",\"") != std::string::npos) {
        addProblem(check, "commas or quotes", "writes one code per line without them");
    }
    // Whatever else differs from the editor's form, when nothing above accounts for it.
    if (check.problems.size() == textProblems && levelFileText(check.cells) != text) {
        addProblem(check, "extra text or odd line ends", "drops blank items, spaces and text after the end");
    }
    return check;
}

std::string printableText(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) text += byte >= ' ' && byte <= '~' ? byte : Unknown;
    return text;
}

}  // namespace wendle
