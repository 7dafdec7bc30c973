// The tiles' pixels, their overlap, the tile cursor and the failures of level files.
#include "levels/tile_renderer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "levels/level_file_reader.h"
#include "levels/level_test_files.h"
#include "levels/run_state.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "support/expect_thrown.h"
#include "support/scripted_host.h"

namespace wendle {
namespace {

using testing::joined;
using testing::levelText;
using testing::repeated;
using Pixel = std::pair<int, int>;

// Paints straight onto a bare display, with no data folder involved. The leading colons on
// ::testing are needed, as plain testing means wendle::testing in here.
class TileRendererTest : public ::testing::Test {
protected:
    TileRendererTest() { display.setScreenMode(ScreenMode::Mode320x200x256); }

    // The tiles come from the given bytes through the reader. The screen isn't cleared first and
    // run is kept between calls, so a test can paint over earlier tiles and read the cursor
    // afterwards.
    void paint(const std::string& bytes) {
        ByteViewBuffer buffer(bytes);
        LevelFileReader reader(buffer);
        paintTiles(display, reader, run, "c:\\old\\LVl1.LVL");
    }

    // Every pixel of `colour` in the square around the first cell, relative to its corner.
    std::set<Pixel> pixelsOf(int colour) const {
        // The square of 21 x 21 pixels leaves a margin of five around the 11 x 11 tile at (100,
        // 50). Marks that stick out are found too: screen row 49 is reported as y = -1.
        std::set<Pixel> found;
        for (int y = 45; y <= 65; ++y) {
            for (int x = 95; x <= 115; ++x) {
                if (display.readPixel(static_cast<float>(x), static_cast<float>(y)) == colour)
                    found.insert({x - 100, y - 50});
            }
        }
        return found;
    }

    Display display;
    RunState run;
};

// Extends each start to three pixels in steps of (dx, dy): {10, 2} with (0, -1) gives (10, 2),
// (10, 1) and (10, 0). Pixels shared by two runs count once, as the result is a set.
std::set<Pixel> runs(const std::vector<Pixel>& starts, int dx, int dy) {
    std::set<Pixel> pixels;
    for (auto [x, y] : starts) {
        for (int i = 0; i < 3; ++i) pixels.insert({x + i * dx, y + i * dy});
    }
    return pixels;
}

// Shared by codes 2 to 5; code 1 has its own list, with another first and last start. Must stay
// above TileCases, whose initialiser reads it: globals in one source file are set up from top to
// bottom.
const std::vector<Pixel> CommonMarkStarts{{1, 2}, {2, 2}, {4, 7}, {7, 1}, {3, 1}, {8, 8}, {0, 10}};

struct TileCase {
    const char* code;
    int base;
    int mark;
    std::set<Pixel> markPixels;
};

// The codes differ in how marks grow from their starts: upwards for 1, to the right for 2 and 5,
// and not at all for 3 and 4.
const std::vector<TileCase> TileCases{
    {"1", 2, 192, runs({{10, 2}, {2, 2}, {4, 7}, {7, 1}, {3, 1}, {8, 8}, {3, 10}}, 0, -1)},
    {"2", 4, 12, runs(CommonMarkStarts, 1, 0)},
    {"3", 14, 6, std::set<Pixel>(CommonMarkStarts.begin(), CommonMarkStarts.end())},
    {"4", 8, 7, std::set<Pixel>(CommonMarkStarts.begin(), CommonMarkStarts.end())},
    {"5", 1, 9, runs(CommonMarkStarts, 1, 0)},
};

TEST_F(TileRendererTest, PaintsEachTileInItsColoursAndMarks) {
    for (const TileCase& c : TileCases) {
        display.clearScreen();
        paint(levelText({c.code, "6"}));
        // Compares the whole square, so a mark pixel outside the tile fails as well as a missing
        // one.
        EXPECT_EQ(pixelsOf(c.mark), c.markPixels) << "code " << c.code;
        std::set<Pixel> base = pixelsOf(c.base);
        for (int y = 0; y <= 10; ++y) {
            for (int x = 0; x <= 10; ++x) {
                // A sum of 1 means that the pixel has either the base or the mark colour. A pixel
                // left unpainted would give 0.
                EXPECT_EQ(base.count({x, y}) + c.markPixels.count({x, y}), 1u)
                    << "code " << c.code << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(TileRendererTest, GrassMarksSpelledOut) {
    paint(levelText({"1", "6"}));
    // Written out by hand so that a mistake in runs can't hide the same mistake in the tile. The
    // starts at y = 1 reach up to y = -1, one row above the tile.
    const std::set<Pixel> expected{{2, 0}, {2, 1},  {2, 2}, {3, -1}, {3, 0},  {3, 1},  {3, 8},
                                   {3, 9}, {3, 10}, {4, 5}, {4, 6},  {4, 7},  {7, -1}, {7, 0},
                                   {7, 1}, {8, 6},  {8, 7}, {8, 8},  {10, 0}, {10, 1}, {10, 2}};
    EXPECT_EQ(pixelsOf(192), expected);
}

TEST_F(TileRendererTest, GrassBelowLavaLeavesItsUpRunsInTheLavaTile) {
    // The lava and eleven empty cells fill a row of twelve, which puts the grass at (100, 60),
    // right below the lava. Its runs in columns 3 and 7 end at y = 59, inside the lava tile.
    paint(levelText(joined(joined({"2"}, repeated("0", 11)), {"1", "6"})));
    EXPECT_EQ(display.readPixel(103, 59), 192);
    EXPECT_EQ(display.readPixel(107, 59), 192);
    EXPECT_EQ(display.readPixel(105, 59), 4);
    // The lava's own bottom row is under the grass tile's box.
    EXPECT_EQ(display.readPixel(100, 60), 2);
    EXPECT_EQ(display.readPixel(101, 60), 2);
}

TEST_F(TileRendererTest, NonCodesTakeACellAndPaintNothing) {
    display.fillBox(0, 0, 319, 199, 77);
    // An item must be exactly one code: 03, 3a and the blank line move the cursor on and leave the
    // fill of 77. The last three lose their spaces or quotes in the reader and arrive as a plain
    // 3. Six cells from x = 100 put the cursor at 160.
    paint(levelText({"03", "3a", "", " 3", "3 ", "\"3\"", "6"}));
    for (float x : {105.0f, 115.0f, 125.0f}) EXPECT_EQ(display.readPixel(x, 55), 77) << x;
    for (float x : {135.0f, 145.0f, 155.0f}) EXPECT_EQ(display.readPixel(x, 55), 14) << x;
    EXPECT_EQ(run.tileX, 160);
}

struct CursorCase {
    int codes;  // tile codes before the end code
    float tileX;
    float tileY;
};

TEST_F(TileRendererTest, LeavesTheCursorAtTheEndCodesCell) {
    // After n codes the cursor is at x = 100 + 10 * (n % 12) and y = 50 + 10 * (n / 12): 125 codes
    // give 5 columns and 10 rows, so (150, 150). All cases use the same run, so each paint has to
    // start again from the first cell.
    const std::vector<CursorCase> cases{{0, 100, 50},  {1, 110, 50},    {11, 210, 50},  {12, 100, 60},
                                        {13, 110, 60}, {120, 100, 150}, {125, 150, 150}};
    for (const CursorCase& c : cases) {
        paint(levelText(joined(repeated("4", c.codes), {"6"})));
        EXPECT_EQ(run.tileX, c.tileX) << c.codes << " codes";
        EXPECT_EQ(run.tileY, c.tileY) << c.codes << " codes";
    }
}

TEST_F(TileRendererTest, TwelfthItemEndsTheRowAndThirteenthStartsTheNext) {
    // The 3 is item twelve, in the last column at x = 210; the 5 opens the next row at (100, 60).
    // Nothing may appear in a thirteenth column at x = 220.
    paint(levelText(joined(repeated("0", 11), {"3", "5", "6"})));
    EXPECT_EQ(display.readPixel(215, 55), 14);
    EXPECT_EQ(display.readPixel(105, 65), 1);
    EXPECT_EQ(display.readPixel(225, 55), 0);
}

TEST_F(TileRendererTest, EndCodeFirstPaintsNothing) {
    paint(levelText({"6", "1", "1"}));
    // The whole square is still background, so the codes behind the end code weren't painted.
    EXPECT_EQ(pixelsOf(0).size(), 21u * 21u);
    EXPECT_EQ(run.tileX, 100);
    EXPECT_EQ(run.tileY, 50);
}

TEST_F(TileRendererTest, RowsGoOnBelowTheGrid) {
    // Ten rows take 120 codes, and the other ten go into an eleventh row at y = 150. The row below
    // that stays empty.
    paint(levelText(joined(repeated("1", 130), {"6"})));
    EXPECT_EQ(display.readPixel(105, 155), 2);
    EXPECT_EQ(display.readPixel(195, 165), 0);
}

TEST_F(TileRendererTest, RepaintingGivesTheSamePixelsWhateverWasThere) {
    std::vector<std::string> codes;
    // The codes cycle through 1 to 5. As a row has twelve cells, each row starts two codes further
    // on, which brings different tiles next to each other.
    for (int i = 0; i < 120; ++i) codes.push_back(std::string(1, static_cast<char>('1' + i % 5)));
    const std::string file = levelText(joined(codes, {"6"}));
    paint(file);
    const std::vector<PaletteIndex> first = display.pixels();
    // No tile uses colour 5, so any pixel the second paint misses shows up in the comparison.
    display.fillBox(90, 40, 230, 160, 5);
    paint(file);
    // Covers the tile boxes only: the last column ends at 210 + 10 and the last row at 140 + 10.
    for (int y = 50; y <= 150; ++y) {
        for (int x = 100; x <= 220; ++x) {
            const auto at = static_cast<std::size_t>(y * 320 + x);
            ASSERT_EQ(display.pixels()[at], first[at]) << x << "," << y;
        }
    }
}

TEST_F(TileRendererTest, FileEndingBeforeItsEndCodePaintsWhatItHasThenFails) {
    // Tiles are painted as they are read, so both are on the screen by the time the missing end
    // code is noticed.
    EXPECT_TRUE(testing::failsWith([&] { paint(levelText({"2", "2"})); }, "Input past end of file"));
    EXPECT_EQ(display.readPixel(105, 55), 4);
    EXPECT_EQ(display.readPixel(115, 55), 4);
}

TEST_F(TileRendererTest, LineFeedOnlyFileRunsTogetherAndFails) {
    // Without carriage returns the file is the single item 126, which is no code. The end code is
    // lost in it, so the file runs out with nothing painted.
    EXPECT_THROW(paint("1\n2\n6\n"), FatalError);
    EXPECT_EQ(pixelsOf(0).size(), 21u * 21u);
}

// paintLevel through the data folder, as the play loop calls it.
class PaintLevelTest : public ::testing::Test {
protected:
    // Returns the message of the FatalError, or an empty string when the level was painted. Each
    // call gets a new host and platform, while the folder is shared, so files written earlier in a
    // test are still there.
    std::string failureOf(float level) {
        testing::ScriptedHost host;
        Platform platform(host, DataFolder(folder.path()));
        platform.screen().setScreenMode(ScreenMode::Mode320x200x256);
        RunState run;
        run.level = level;
        try {
            paintLevel(platform, run);
        } catch (const FatalError& error) {
            return error.message();
        }
        return "";
    }

    testing::TempDataFolder folder;
};

TEST_F(PaintLevelTest, ReadsTheCataloguesFile) {
    // Level 11 reads LVl12.LVL, so this passes only if the name comes from the catalogue and not
    // from the level number.
    folder.writeLevel("LVl12.LVL", levelText({"5", "5", "6"}));
    testing::ScriptedHost host;
    Platform platform(host, DataFolder(folder.path()));
    platform.screen().setScreenMode(ScreenMode::Mode320x200x256);
    RunState run;
    run.level = 11;
    paintLevel(platform, run);
    EXPECT_EQ(platform.screen().readPixel(115, 55), 1);
    EXPECT_EQ(run.tileX, 120);
}

TEST_F(PaintLevelTest, FailuresOfTheFileEndTheProgramWithTheirMessage) {
    folder.writeLevel("LVl1.LVL", levelText({"1", "1"}));
    folder.writeLevel("LVl11.LVL", "");
    EXPECT_EQ(failureOf(0), "Input past end of file");
    EXPECT_EQ(failureOf(1), "Input past end of file");
    // Level 2 wants LVl3.LVL, which was not written although its folder exists. Once the folder
    // old is gone too, the message changes to the one for the path.
    EXPECT_EQ(failureOf(2), "File not found");
    std::filesystem::remove_all(folder.path() / "old");
    EXPECT_EQ(failureOf(0), "Path not found");
}

TEST_F(PaintLevelTest, AHugeFileIsReadToItsEnd) {
    // Two hundred thousand rows of codes: the cursor wraps the screen many times over.
    std::string text = levelText(repeated("1", 12 * 200000));
    folder.writeLevel("LVl1.LVL", text + "6\r\n");
    EXPECT_EQ(failureOf(0), "");
    folder.writeLevel("LVl1.LVL", text);
    EXPECT_EQ(failureOf(0), "Input past end of file");
}

}  // namespace
}  // namespace wendle
