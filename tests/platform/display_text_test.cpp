// Text output: cells, cursor, pending wrap, the fit rule, scrolling and the number format.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/display.h"
#include "platform/font.h"
#include "platform/program_end.h"
#include "support/expect_thrown.h"

namespace wendle {
namespace {

// Drives text output through a `Display` and reads the result back from its pixels, so layout,
// colour and glyph shape are checked together. The fixture starts each test in the 320x200 mode, a
// grid of 40 columns by 25 rows with 8x8 cells. Tests place the cursor with `locate`, print, then
// compare cells against the font through `rowText` and `cellCharacter`. Rows and columns count
// from 1, and column 41 means a full row whose wrap is still pending. Tests that set no text
// colour read back colour 15. The later tests cover number formatting, the 16-colour modes,
// argument limits and the font itself.
class TextTest : public ::testing::Test {
protected:
    TextTest() { display.setScreenMode(ScreenMode::Mode320x200x256); }

    void expectCursor(int row, int column) const {
        EXPECT_EQ(display.cursorRow(), row);
        EXPECT_EQ(display.cursorColumn(), column);
    }

    // The glyph whose pixels equal the cell at (row, column) in `colour`, '\0' if none.
    char cellCharacter(int row, int column, int colour) const {
        // A screen mode must be set before this call, because the mode and the font face for its
        // cell height are both dereferenced unchecked.
        const ModeInfo& info = modeInfo(*display.mode());
        const FontFace& face = *fontFaceFor(info.cellHeight);
        // Codes are tried in ascending order and the first glyph is blank, so an empty cell comes
        // back as ' ', whatever `colour` is. '\0' therefore means stray pixels or ink in another
        // colour.
        for (int code = FirstGlyphCode; code <= LastGlyphCode; ++code) {
            if (cellMatches(row, column, face.rows + (code - FirstGlyphCode) * face.height, colour)) {
                return static_cast<char>(code);
            }
        }
        return '\0';
    }

    bool cellMatches(int row, int column, const std::uint8_t* glyph, int colour) const {
        const ModeInfo& info = modeInfo(*display.mode());
        for (int y = 0; y < info.cellHeight; ++y) {
            for (int x = 0; x < info.cellWidth; ++x) {
                // Cells count from 1 and pixels from 0: with 8x8 cells, row 2, column 3 begins at
                // pixel (16, 8).
                const int px = (column - 1) * info.cellWidth + x, py = (row - 1) * info.cellHeight + y;
                // Bit 7 of a glyph byte is the leftmost pixel. Unset bits must read as 0, so
                // anything left over from an earlier drawing makes the match fail.
                const int expected = (glyph[y] & (0x80 >> x)) ? colour : 0;
                if (display.readPixel(static_cast<float>(px), static_cast<float>(py)) != expected) return false;
            }
        }
        return true;
    }

    std::string rowText(int row, int fromColumn, int toColumn, int colour) const {
        std::string text;
        for (int column = fromColumn; column <= toColumn; ++column) text += cellCharacter(row, column, colour);
        return text;
    }

    Display display;
};

TEST_F(TextTest, ALetterReplacesItsWholeCell) {
    // Colour 4 fills the cell first, so a print that drew only the inked pixels would leave 4
    // showing between them and fail the loop below.
    display.fillBox(0, 0, 7, 7, 4);
    display.setTextColour(2);
    display.locate(1, 1);
    display.printText("A", false);
    int inked = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int value = display.readPixel(static_cast<float>(x), static_cast<float>(y));
            EXPECT_TRUE(value == 2 || value == 0) << x << "," << y;
            inked += value == 2;
        }
    }
    EXPECT_GT(inked, 10);
    EXPECT_EQ(cellCharacter(1, 1, 2), 'A');
    // Pixel 8 is the first one of the next cell, which the letter must not touch.
    EXPECT_EQ(display.readPixel(8, 0), 0);
    expectCursor(1, 2);
}

TEST_F(TextTest, TextColourAppliesToLaterTextOnly) {
    display.setTextColour(14);
    display.printText("a", false);
    // Plotting in colour 3 between the two prints shows that text and drawing colours are
    // separate: the later `setTextColour(9)` must leave the drawing colour at 3.
    display.plot(100, 100, 3);
    display.setTextColour(9);
    display.printText("b", false);
    EXPECT_EQ(cellCharacter(1, 1, 14), 'a');
    EXPECT_EQ(cellCharacter(1, 2, 9), 'b');
    EXPECT_EQ(display.drawingColour(), 3);
}

TEST_F(TextTest, AttemptLineLayout) {
    display.setTextColour(2);
    display.locate(22, 1);
    display.printText("You've had:", false);
    display.printNumber(1);
    display.printText("attempt(s)!", true);
    // The number brings its own blanks: 11 characters, then " 1 ", then 11 more fill columns 1 to
    // 25, leaving 15 blank cells.
    EXPECT_EQ(rowText(22, 1, 25, 2), "You've had: 1 attempt(s)!");
    EXPECT_EQ(rowText(22, 26, 40, 2), std::string(15, ' '));
    expectCursor(23, 1);
}

// The text is longer than a row but starts in column 1, so it is split rather than moved: 40
// characters on row 1, "b" on row 2, and the line end goes to row 3.
TEST_F(TextTest, FortyOneCharactersWrapOnce) {
    const std::string text = std::string(40, 'a') + "b";
    display.locate(1, 1);
    display.printText(text, true);
    EXPECT_EQ(rowText(1, 1, 40, 15), std::string(40, 'a'));
    EXPECT_EQ(cellCharacter(2, 1, 15), 'b');
    expectCursor(3, 1);
}

TEST_F(TextTest, AFullRowWithLineEndLeavesNoBlankRow) {
    display.locate(4, 1);
    display.printText(std::string(40, 'x'), false);
    // Filling column 40 does not move the cursor down yet. The line end that follows uses up the
    // pending wrap, giving row 5; wrapping at once would have given row 6 and a blank row between.
    EXPECT_TRUE(display.wrapPending());
    expectCursor(4, 41);
    display.printText("", true);
    expectCursor(5, 1);
    display.locate(6, 1);
    display.printText(std::string(40, 'y'), true);
    expectCursor(7, 1);
}

TEST_F(TextTest, PendingWrapMovesTheNextCharacterToTheNextRow) {
    display.locate(3, 40);
    display.printText("p", false);
    expectCursor(3, 41);
    display.printText("q", false);
    EXPECT_EQ(cellCharacter(4, 1, 15), 'q');
    expectCursor(4, 2);
}

// After "p" the next character would go to row 4. The explicit `locate` cancels that, so "q"
// overwrites "p" in column 40.
TEST_F(TextTest, LocateClearsAPendingWrap) {
    display.locate(3, 40);
    display.printText("p", false);
    display.locate(3, 40);
    EXPECT_FALSE(display.wrapPending());
    display.printText("q", false);
    EXPECT_EQ(cellCharacter(3, 40, 15), 'q');
}

TEST_F(TextTest, AnItemThatDoesNotFitStartsOnTheNextRow) {
    display.locate(2, 35);
    display.printText("abcdefg", false);  // 7 characters, 6 cells left
    // Columns 35 to 40 hold 6 characters, so the 7-character item moves down whole and leaves its
    // starting cell blank.
    EXPECT_EQ(cellCharacter(2, 35, 15), ' ');
    EXPECT_EQ(rowText(3, 1, 7, 15), "abcdefg");
    expectCursor(3, 8);
    display.locate(2, 35);
    display.printText("abcdef", false);  // exactly fits
    EXPECT_EQ(rowText(2, 35, 40, 15), "abcdef");
    display.locate(5, 38);
    display.printNumber(12);  // " 12 " does not fit in 3 cells
    EXPECT_EQ(rowText(6, 1, 4, 15), " 12 ");
}

// Moving to the next row would gain no space here, so the item starts where it is: 40 characters
// on row 8, 5 on row 9, and the cursor stops at column 6.
TEST_F(TextTest, ARowLongItemFromColumnOneRunsOn) {
    display.locate(8, 1);
    display.printText(std::string(45, 'z'), false);
    EXPECT_EQ(rowText(9, 1, 5, 15), "zzzzz");
    expectCursor(9, 6);
}

TEST_F(TextTest, LineEndOnTheLastTwoRowsScrollsTheTextArea) {
    display.locate(1, 1);
    display.printText("top", false);
    display.locate(2, 1);
    display.printText("second", false);
    display.locate(25, 1);
    display.printText("bottom", false);
    display.locate(24, 1);
    display.printText("last", true);
    // The line end scrolls rows 1 to 24 up by one: "top" is lost, "second" reaches row 1 and
    // "last" row 23. Row 25 stays outside the scroll and keeps "bottom".
    expectCursor(24, 1);
    EXPECT_EQ(rowText(1, 1, 6, 15), "second");
    EXPECT_EQ(rowText(23, 1, 4, 15), "last");
    EXPECT_EQ(rowText(24, 1, 4, 15), "    ");
    EXPECT_EQ(rowText(25, 1, 6, 15), "bottom");
    display.locate(25, 1);
    display.printText("end", true);
    // A line end on row 25 also scrolls the rows above it and puts the cursor on row 24, while
    // "end" stays in place. Only three columns are read because the tail of "bottom" is still
    // there.
    expectCursor(24, 1);
    EXPECT_EQ(rowText(22, 1, 4, 15), "last");
    EXPECT_EQ(rowText(25, 1, 3, 15), "end");
}

TEST_F(TextTest, LineEndAboveTheScrollRowsJustMovesDown) {
    display.locate(23, 5);
    display.printText("x", true);
    expectCursor(24, 1);
    EXPECT_EQ(cellCharacter(23, 5, 15), 'x');
}

// The first character is a minus or a blank, and a blank always follows. Up to seven digits print
// plainly; 10000000 needs eight and switches to exponent form, where 12345678 is rounded to seven
// digits. Negative zero prints without a sign.
TEST(NumberFormat, SignDigitsAndTrailingBlank) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1, " 1 "},
        {12, " 12 "},
        {0, " 0 "},
        {-0.0f, " 0 "},
        {-3, "-3 "},
        {9999999, " 9999999 "},
        {-9999999, "-9999999 "},
        {10000000, " 1E+07 "},
        {12345678, " 1.234568E+07 "},
        {1.5f, " 1.5 "},
        {-0.25f, "-0.25 "},
        {0.1f, " 0.1 "},
    };
    for (const Case& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

TEST(TextModes, SixteenColourModesUseTheirGridAndCells) {
    Display display;
    display.setScreenMode(ScreenMode::Mode640x350x16);
    display.locate(25, 80);
    display.setTextColour(15);
    display.printText("M", false);
    EXPECT_GT(std::count(display.pixels().begin() + 336 * 640, display.pixels().end(), 15), 0);
    display.setScreenMode(ScreenMode::Mode640x480x16);
    display.locate(30, 1);
    display.printText("M", false);
    EXPECT_GT(std::count(display.pixels().begin() + 464 * 640, display.pixels().end(), 15), 0);
}

// Limits follow the current mode: 30 rows, 80 columns and colours 0 to 15 first, then 25 rows, 40
// columns and colours 0 to 255.
TEST(TextModes, OutOfRangeArgumentsAreIllegalCalls) {
    Display display;
    display.setScreenMode(ScreenMode::Mode640x480x16);
    EXPECT_THROW(display.setTextColour(16), FatalError);
    EXPECT_THROW(display.setTextColour(-1), FatalError);
    EXPECT_THROW(display.locate(31, 1), FatalError);
    EXPECT_THROW(display.locate(1, 81), FatalError);
    EXPECT_THROW(display.locate(0, 1), FatalError);
    display.setScreenMode(ScreenMode::Mode320x200x256);
    EXPECT_NO_THROW(display.setTextColour(255));
    EXPECT_THROW(display.setTextColour(256), FatalError);
    EXPECT_THROW(display.locate(1, 41), FatalError);
    EXPECT_TRUE(testing::failsWith([&] { display.locate(26, 1); }, "Illegal function call", "locate"));
}

TEST(Font, EveryPrintableCharacterHasAGlyphInEveryHeight) {
    for (const int height : {8, 14, 16}) {
        const FontFace* face = fontFaceFor(height);
        // The assertion ends the test on a null face, which the loop below would otherwise
        // dereference.
        ASSERT_NE(face, nullptr) << height;
        // The first glyph is skipped because it is the blank, checked separately below.
        // `cellCharacter` relies on it being the only empty one.
        for (int code = FirstGlyphCode + 1; code <= LastGlyphCode; ++code) {
            const std::uint8_t* glyph = face->rows + (code - FirstGlyphCode) * height;
            EXPECT_TRUE(std::any_of(glyph, glyph + height, [](std::uint8_t row) { return row != 0; }))
                << height << " " << static_cast<char>(code);
        }
        const std::uint8_t* blank = face->rows;
        EXPECT_TRUE(std::all_of(blank, blank + height, [](std::uint8_t row) { return row == 0; }));
    }
}

}  // namespace
}  // namespace wendle
