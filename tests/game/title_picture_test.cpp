// Painting the title picture: markers, colours, gaps, half-pixel rows and the file errors.
#include "game/title_picture.h"

#include <array>

#include "game_rig.h"
#include "support/expect_thrown.h"
#include "support/png_reader.h"

namespace wendle::testing {
namespace {

// Small picture files are written to a temporary folder, painted, and read back from the screen
// pixel by pixel. The screen is first filled with this colour, so a pixel that differs was
// painted; a test must not paint 7 itself, or paintedPixels would miss it. In the files a plain
// value paints or skips one pixel and moves right, 777 starts the next file row half a pixel
// lower, 888 blanks the previous pixel and 999 ends the picture. The last test leaves the fixture
// and compares the real picture with its source art.
constexpr int Background = 7;

class TitlePicture : public ::testing::Test {
protected:
    // The fill must follow the mode change, because a fresh mode starts with every pixel at 0.
    // Painting in the mode already set keeps what is on the screen, and that is how the background
    // survives into the checks.
    TitlePicture() : platform(host, DataFolder(data.path())) {
        platform.screen().setScreenMode(ScreenMode::Mode320x200x256);
        platform.screen().fillBox(0, 0, 319, 199, Background);
    }

    // Paints `content` as the picture file over the background.
    void paint(const std::string& content) {
        data.write("wendle.PED", content);
        drawTitlePicture(platform);
    }
    int pixel(int x, int y) const { return platform.screen().readPixel(x, y); }
    int paintedPixels() const {
        int count = 0;
        for (PaletteIndex p : platform.screen().pixels()) count += p != Background;
        return count;
    }

    // The platform is built from the folder and the host, and members are constructed in the order
    // declared, so it has to stay last.
    TempDataFolder data;
    ScriptedHost host;
    Platform platform;
};

// 0 is a colour like any other and not a gap, so exactly one pixel changes.
TEST_F(TitlePicture, ZeroThenEndPaintsOneBlackPixel) {
    paint("0\r\n999\r\n");
    EXPECT_EQ(pixel(0, 0), 0);
    EXPECT_EQ(paintedPixels(), 1);
}

TEST_F(TitlePicture, EndMarkerAlonePaintsNothing) {
    paint("999");
    EXPECT_EQ(paintedPixels(), 0);
}

TEST_F(TitlePicture, SetsTheTitleModeFromAnotherMode) {
    platform.screen().setScreenMode(ScreenMode::Mode640x350x16);
    paint("5 999");
    EXPECT_EQ(platform.screen().mode(), ScreenMode::Mode320x200x256);
    EXPECT_EQ(pixel(0, 0), 5);
    EXPECT_EQ(pixel(1, 0), 0);  // a fresh mode, not the background
}

TEST_F(TitlePicture, EraseMovesBackAndPaintsBlack) {
    // The 3 lands at x = 2 and moves the pen to 3; 888 steps back to 2 and paints 0 over it.
    paint("1 2 3 888 999");
    EXPECT_EQ(pixel(0, 0), 1);
    EXPECT_EQ(pixel(1, 0), 2);
    EXPECT_EQ(pixel(2, 0), 0);
}

TEST_F(TitlePicture, EraseAtTheRowStartPaintsOffScreenAndTheNextColourToo) {
    // Second file row, still screen row 0: 888 goes to x = -1 and so does the 5;
    // the pen is back at x = 0 for the 6.
    paint("1 1 1 777 888 5 6 999");
    EXPECT_EQ(pixel(0, 0), 6);
    EXPECT_EQ(pixel(1, 0), 1);
    EXPECT_EQ(pixel(2, 0), 1);
    // The 6 replaces the first of the three 1s and the off-screen pixels are dropped, so the count
    // stays at three.
    EXPECT_EQ(paintedPixels(), 3);
}

TEST_F(TitlePicture, ColourBoundsRoundingAndLowEightBits) {
    struct Case {
        const char* value;
        int colour;  // what lands on the screen; Background for a gap
    };
    // Values are rounded with halves going to the even number, then cut to eight bits: 255.5
    // becomes 256 and so 0, 2.5 becomes 2, 3.5 becomes 4, 369.4 becomes 369 - 256 = 113. -1, 370
    // and 1e9 are out of range and leave a gap.
    const std::array<Case, 9> cases{{{"369.4", 113},
                                     {"-0.4", 0},
                                     {"370", Background},
                                     {"-1", Background},
                                     {"255.5", 0},
                                     {"2.5", 2},
                                     {"3.5", 4},
                                     {"300", 44},
                                     {"1e9", Background}}};
    std::string file;
    for (const Case& c : cases) file += std::string(c.value) + ",";
    paint(file + "999");
    // A gap moves the pen as a colour does, so the value at index x belongs to column x.
    for (std::size_t x = 0; x < cases.size(); ++x) {
        EXPECT_EQ(pixel(static_cast<int>(x), 0), cases[x].colour) << "value " << cases[x].value;
    }
    EXPECT_EQ(pixel(static_cast<int>(cases.size()), 0), Background);
}

TEST_F(TitlePicture, FileRowsLandOnTheHalfPixelScreenRows) {
    // File row r paints only its pixel at x = r, after r gaps.
    constexpr std::array<int, 10> screenRow{0, 0, 1, 2, 2, 2, 3, 4, 4, 4};
    std::string file;
    // Row r lies at y = r / 2, with halves rounded to the even row: row 1 at 0.5 goes to 0, row 3
    // at 1.5 to 2, row 5 at 2.5 to 2. Each row has its own column and colour, so none hides
    // another.
    for (int r = 0; r < 10; ++r) {
        if (r > 0) file += "777\r\n";
        for (int gap = 0; gap < r; ++gap) file += "-1,";
        file += std::to_string(10 + r) + "\r\n";
    }
    paint(file + "999\r\n");
    for (int r = 0; r < 10; ++r) EXPECT_EQ(pixel(r, screenRow[r]), 10 + r) << "file row " << r;
    EXPECT_EQ(paintedPixels(), 10);
}

TEST_F(TitlePicture, EmptyRowsOnlyMoveHalfAPixel) {
    paint("777 777 777 9 999");  // y = 1.5, screen row 2
    EXPECT_EQ(pixel(0, 2), 9);
    EXPECT_EQ(paintedPixels(), 1);
}

TEST_F(TitlePicture, LaterRowPaintsOverAndAGapKeepsTheEarlierPixel) {
    // The second file row is at y = 0.5, which is still screen row 0. The 3 covers the 1, while
    // the -1 leaves the 2 alone.
    paint("1 2 777 3 -1 999");
    EXPECT_EQ(pixel(0, 0), 3);
    EXPECT_EQ(pixel(1, 0), 2);
}

TEST_F(TitlePicture, WideRowsAreClippedAtTheRightEdge) {
    std::string file;
    for (int x = 0; x < 330; ++x) file += "5 ";
    paint(file + "777 777 6 999");
    EXPECT_EQ(pixel(319, 0), 5);
    EXPECT_EQ(pixel(0, 1), 6);
    // 320 pixels of the wide row and the single 6. The ten values past the edge are dropped and do
    // not wrap into the next row.
    EXPECT_EQ(paintedPixels(), 321);
}

TEST_F(TitlePicture, MissingEndMarkerIsInputPastEndOfFileAfterPaintingWhatWasRead) {
    EXPECT_TRUE(failsWith([&] { paint("1,2,3\r\n"); }, "Input past end of file", "wendle.PED"));
    // Values are painted as they are read, so those before the error stay on the screen.
    EXPECT_EQ(pixel(2, 0), 3);
}

TEST_F(TitlePicture, MissingFileIsFileNotFound) {
    EXPECT_TRUE(failsWith([&] { drawTitlePicture(platform); }, "File not found"));
}

TEST_F(TitlePicture, IsReadAfreshEveryTime) {
    paint("4 999");
    // The pen starts again at the top left for each painting, and two row marks take it to y = 1.
    // The 4 from the first file stays, since nothing clears the screen between.
    paint("777 777 8 999");
    EXPECT_EQ(pixel(0, 0), 4);
    EXPECT_EQ(pixel(0, 1), 8);
}

TEST_F(TitlePicture, BinaryGarbageEndsWithAnErrorNotACrash) {
    std::string garbage;
    // The step of 37 runs through all byte values. Byte 26 would end the file early and is
    // replaced by x. No two digits stand side by side, so no end marker can arise and reading must
    // run past the end.
    for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 37 + 11) % 256 == 26 ? 'x' : (i * 37 + 11) % 256);
    EXPECT_THROW(paint(garbage), FatalError);
}

TEST(TitlePictureData, PaintsEveryPixelOfTheTitleArt) {
    ScriptedHost host;
    Platform platform(host, DataFolder(WENDLE_SOURCE_DATA));
    drawTitlePicture(platform);
    const ReadPng art = readPng(std::string(WENDLE_SOURCE_DATA) + "/../tools/title_art/wendle_title.png");
    ASSERT_EQ(art.width, 320);
    ASSERT_EQ(art.height, 200);
    // This compares palette indices, not the colours they stand for.
    EXPECT_EQ(platform.screen().pixels(), art.indices);
    // Long drawing keeps the window answering.
    EXPECT_GT(host.services(), 10);
}

}  // namespace
}  // namespace wendle::testing
