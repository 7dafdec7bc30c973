// The editor's level files: what it writes reads back through the game's reader as the
// same grid, and every file it cannot hold exactly is told apart, with the reason.
#include <gtest/gtest.h>

#include <random>

#include "editor/file_check.h"
#include "levels/level_text.h"
#include "levels/level_file_reader.h"
#include "levels/level_test_files.h"

namespace wendle {
namespace {

using testing::joined;
using testing::levelText;
using testing::repeated;

// The same seed gives the same grid on every platform, because the engine's sequence is fixed by
// the standard and the remainder is used instead of a library distribution.
GridCells randomGrid(unsigned seed) {
    std::mt19937 random(seed);
    const std::string codes = "0123456";  // '6' is never a cell; it stands for "empty" below
    GridCells cells{};
    for (char& cell : cells) {
        const char code = codes[random() % codes.size()];
        // In a file, 6 is the end code, so a cell holding it would cut the level short when read
        // back.
        cell = code == '6' ? EmptyCell : code;
    }
    return cells;
}

TEST(EditorLevelFile, TheGameReadsBackExactlyTheGridWritten) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        const GridCells cells = randomGrid(seed);
        const std::string text = levelFileText(cells);
        ByteViewBuffer buffer(text);
        LevelFileReader reader(buffer);
        // The reader hands out one item per cell in the grid's own order, each a single character,
        // so this also checks that no cell is written twice or left out.
        for (const char cell : cells) EXPECT_EQ(reader.nextItem(), std::string(1, cell));
        EXPECT_EQ(reader.nextItem(), "6");
        EXPECT_EQ(reader.nextItem(), std::nullopt);  // nothing after the end code
        // The editor's check must agree with the game's reader on the same text: nothing to report
        // and the same cells.
        const LevelFileCheck check = checkLevelFile(text);
        EXPECT_TRUE(check.editable());
        EXPECT_EQ(check.cells, cells);
    }
}

TEST(EditorLevelFile, OneCodePerLineWithCrLfAndTheEndCode) {
    GridCells cells = grassGrid();
    cells[1] = EmptyCell;
    const std::string text = levelFileText(cells);
    // 120 cells and the end code make 121 lines, each one character plus CR LF: 363 bytes.
    EXPECT_EQ(text.size(), 121u * 3);
    // The emptied second cell is written as 0, not as a blank line.
    EXPECT_EQ(text.substr(0, 9), "1\r\n0\r\n1\r\n");
    EXPECT_EQ(text.substr(text.size() - 6), "1\r\n6\r\n");
}

// A complete level by itself, so whatever a case adds after it is the only thing wrong.
const std::string Grass120 = levelText(joined(repeated("1", 120), {"6"}));

struct OddFile {
    const char* name;
    std::string bytes;
    const char* reason;  // a part of the first reason given
};

class EditorOddFile : public ::testing::TestWithParam<OddFile> {};

TEST_P(EditorOddFile, IsNotEditableAsItIsAndSaysWhyAndWhatConversionDrops) {
    const LevelFileCheck check = checkLevelFile(GetParam().bytes);
    // The lines below take the front of both lists, which needs at least one problem.
    ASSERT_FALSE(check.editable());
    EXPECT_NE(check.problems.front().find(GetParam().reason), std::string::npos) << check.problems.front();
    // Each problem comes with one phrase on what conversion does about it, so the two lists must
    // stay equally long.
    ASSERT_EQ(check.conversionDrops.size(), check.problems.size());
    EXPECT_FALSE(check.conversionDrops.front().empty());
}

// Only the first reason is compared, so a file with several faults must report the expected one
// first: the LF case is 240 characters with a single LF and no end code either. The other counts
// are kept at 120 where the count is not the point, as with three items between commas plus 117.
// The names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorOddFile,
    ::testing::Values(OddFile{"MoreThan120Items", levelText(joined(repeated("1", 130), {"6"})), "130 items"},
                      OddFile{"FewerThan120Items", levelText(joined(repeated("1", 100), {"6"})), "only 100"},
                      OddFile{"NoEndCode", levelText(repeated("1", 120)), "no end code"},
                      OddFile{"ItemsThatAreNoCode", levelText(joined(joined(repeated("1", 119), {"7"}), {"6"})),
                              "not codes (\"7\" at cell 12,10)"},
                      OddFile{"Commas", "1,1,1\r\n" + levelText(joined(repeated("1", 117), {"6"})), "commas"},
                      OddFile{"Quotes", "\"1\"\r\n" + levelText(joined(repeated("1", 119), {"6"})), "quotes"},
                      OddFile{"LineFeedsAlone", std::string(240, '1').replace(1, 1, "\n"), "LF alone"},
                      OddFile{"BlankItems", "\r\n" + levelText(joined(repeated("1", 119), {"6"})), "extra text"},
                      OddFile{"TextAfterTheEndCode", Grass120 + "notes\r\n", "extra text"},
                      OddFile{"SpacesAroundCodes", " 1\r\n" + levelText(joined(repeated("1", 119), {"6"})),
                              "extra text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorLevelFile, ConversionKeepsEveryCellTheGamePaints) {
    // Item 2 is no code, item 3 is road; items past the grid are dropped.
    const std::string text = levelText(joined(joined({"2", "x", "3"}, repeated("5", 130)), {"6"}));
    const LevelFileCheck check = checkLevelFile(text);
    EXPECT_EQ(check.cells[0], '2');
    EXPECT_EQ(check.cells[1], EmptyCell);
    EXPECT_EQ(check.cells[2], '3');
    EXPECT_EQ(check.cells[119], '5');
    // The items keep the text as it was read, even where the cell made from it is empty.
    EXPECT_EQ(check.items[1], "x");
    EXPECT_EQ(check.problems.size(), 2u);  // too many items, and an item that is no code
}

std::string withoutCarriageReturns(std::string text) {
    // Takes out every CR, not just those before an LF; in these level files the two always come
    // together.
    std::erase(text, '\r');
    return text;
}

std::string utf16(const std::string& text, bool little) {
    // The byte order mark comes first: FF FE for little endian, FE FF for big endian.
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : text) {
        // Each character becomes two bytes, so '1' is 31 00 or 00 31. This holds for ASCII only,
        // which is all a level file has. The initializer list keeps the zero byte, where a C
        // string would end at it.
        bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return bytes;
}

// Text the game cannot read as meant converts to exactly the grid its maker wrote, and
// the conversion says what it changes.
struct MendedText {
    const char* name;
    std::string bytes;
    const char* change;  // a part of the conversion's first phrase
};

class EditorMendedFile : public ::testing::TestWithParam<MendedText> {};

// A mixed grid, since in one of grass alone a shifted or lost cell would not show.
const GridCells Mixed = randomGrid(7);

TEST_P(EditorMendedFile, ConvertsKeepingEveryCell) {
    const LevelFileCheck check = checkLevelFile(GetParam().bytes);
    ASSERT_FALSE(check.editable());
    EXPECT_EQ(check.cells, Mixed);
    // Exactly one problem: the encoding or line ends must not also be reported as bad items or a
    // wrong count.
    ASSERT_EQ(check.problems.size(), 1u) << check.problems.back();
    EXPECT_NE(check.conversionDrops.front().find(GetParam().change), std::string::npos)
        << check.conversionDrops.front();
}

// The 121 line ends are those of the 120 cells and the end code.
INSTANTIATE_TEST_SUITE_P(Cases, EditorMendedFile,
                         ::testing::Values(MendedText{"LineFeedsAlone", withoutCarriageReturns(levelFileText(Mixed)),
                                                      "121 LF line ends CR LF"},
                                           MendedText{"Utf16LittleEndian", utf16(levelFileText(Mixed), true), "UTF-16"},
                                           MendedText{"Utf16BigEndian", utf16(levelFileText(Mixed), false), "UTF-16"},
                                           MendedText{"Utf8Mark", "\xEF\xBB\xBF" + levelFileText(Mixed), "mark"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditorLevelFile, AnLfOnlyFileWithOtherFaultsSaysEveryChange) {
    // "x", 124 threes and the end code make 126 lines but 125 items, so items 121 to 125 fall
    // outside the grid and only the first cell has no code.
    const std::string text = withoutCarriageReturns(levelText(joined(joined({"x"}, repeated("3", 124)), {"6"})));
    const LevelFileCheck check = checkLevelFile(text);
    ASSERT_EQ(check.conversionDrops.size(), 3u);
    // The order is checked too: line ends, then surplus items, then items that are no code.
    EXPECT_EQ(check.conversionDrops[0], "makes 126 LF line ends CR LF");
    EXPECT_EQ(check.conversionDrops[1], "drops items 121-125");
    EXPECT_EQ(check.conversionDrops[2], "empties those 1 cells");
    EXPECT_EQ(check.cells[0], EmptyCell);
    EXPECT_EQ(check.cells[1], '3');
}

// Any bytes at all: a check that says why, in words a message can show.
TEST(EditorLevelFile, BinaryBytesGiveAPrintableReason) {
    // A fixed seed, so a failure can be repeated with the same bytes.
    std::mt19937 random(3);
    std::string bytes(600, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    const LevelFileCheck check = checkLevelFile(bytes);
    ASSERT_FALSE(check.editable());
    for (const std::string& problem : check.problems) {
        // The range from space to '~' is printable ASCII; control characters and bytes with the
        // high bit set fall outside it, so a reason must not quote such bytes from the file as
        // they are.
        for (const char c : problem) EXPECT_TRUE(c >= ' ' && c <= '~') << problem;
    }
}

}  // namespace
}  // namespace wendle
