// The window's note: the font's own glyphs on a box, placed in the border when one is
// wide enough and over the picture's corner otherwise, up for two seconds; and the run
// timer's lines, stacked in one such box and placed above the picture the same way.
#include "host/window_note.h"

#include "host/timer_overlay.h"

#include <gtest/gtest.h>

#include "platform/font.h"

namespace wendle {
namespace {

TEST(WindowNote, DrawsTheFontsGlyphsOnABox) {
    const NotePicture note = drawNote("A\x01");
    const int pad = NotePicture::Padding;
    ASSERT_EQ(note.width, 2 * GlyphWidth + 2 * pad);
    ASSERT_EQ(note.height, 8 + 2 * pad);
    const FontFace* face = fontFaceFor(8);
    const auto rowsOf = [&](char c) { return face->rows + (c - FirstGlyphCode) * 8; };
    for (int glyph = 0; glyph < 2; ++glyph) {
        const std::uint8_t* rows = rowsOf(glyph == 0 ? 'A' : '?');  // no glyph: a question mark
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < GlyphWidth; ++x) {
                const bool lit = (rows[y] & (0x80 >> x)) != 0;
                EXPECT_EQ(note.argb[(pad + y) * note.width + pad + glyph * GlyphWidth + x],
                          lit ? NotePicture::Text : NotePicture::Box)
                    << glyph << ": " << x << "," << y;
            }
        }
    }
    for (int x = 0; x < note.width; ++x) EXPECT_EQ(note.argb[x], NotePicture::Box);  // the box's top row
}

TEST(WindowNote, ALongNoteEndsInAnEllipsis) {
    const NotePicture note = drawNote(std::string(200, 'x'));
    EXPECT_EQ(note.width, static_cast<int>(NotePicture::MaxLength) * GlyphWidth + 2 * NotePicture::Padding);
}

struct PlaceCase {
    const char* name;
    int windowWidth, windowHeight;
    ViewRect picture;
    ViewRect expected;
    ViewRect (*place)(int, int, const ViewRect&, int, int) = &notePlace;
};

class NotePlace : public ::testing::TestWithParam<PlaceCase> {};

// The note never covers the picture when a border can hold it, and never leaves the window.
TEST_P(NotePlace, UsesTheBorderWhenItCanHoldTheNote) {
    const PlaceCase& c = GetParam();
    const ViewRect place = c.place(c.windowWidth, c.windowHeight, c.picture, 200, 28);
    EXPECT_EQ(place, c.expected);
    EXPECT_GE(place.x, 0);
    EXPECT_GE(place.y, 0);
    EXPECT_LE(place.y + place.height, c.windowHeight);
}

INSTANTIATE_TEST_SUITE_P(Windows, NotePlace,
                         ::testing::Values(
                             // 4:3 filling the window: over the picture's bottom left corner, 8 pixels in at scale 2.
                             PlaceCase{"no_border", 640, 480, {0, 0, 640, 480}, {8, 480 - 8 - 28, 200, 28}},
                             // Square pixels in a 4:3 window: bands above and below, the note centred in the lower one.
                             PlaceCase{"band_below", 640, 480, {0, 40, 640, 400}, {8, 440 + (40 - 28) / 2, 200, 28}},
                             // A wide window: bars left and right, the note in the left one at the bottom.
                             PlaceCase{"bar_left", 1280, 480, {320, 0, 640, 480}, {60, 480 - 8 - 28, 200, 28}},
                             // A band too thin for the note: over the picture after all.
                             PlaceCase{"thin_band", 640, 480, {0, 10, 640, 460}, {8, 470 - 8 - 28, 200, 28}}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

// The timer's box: above the picture first, then the top of the left bar, then the corner.
INSTANTIATE_TEST_SUITE_P(
    TimerWindows, NotePlace,
    ::testing::Values(PlaceCase{"timer_no_border", 640, 480, {0, 0, 640, 480}, {8, 8, 200, 28}, &timerPlace},
                      PlaceCase{"timer_band_above", 960, 720, {0, 60, 960, 600}, {12, 16, 200, 28}, &timerPlace},
                      PlaceCase{"timer_bar_left", 1600, 480, {480, 0, 640, 480}, {140, 8, 200, 28}, &timerPlace},
                      PlaceCase{"timer_thin_band", 640, 480, {0, 20, 640, 440}, {8, 28, 200, 28}, &timerPlace}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST(TimerOverlay, StacksItsLinesInOneBoxAsWideAsTheWidest) {
    const NotePicture one = drawNote("Run 0:01.00");
    const NotePicture two = drawNote("Best 0:02.36  this run");
    const NotePicture stacked = drawNoteLines({"Run 0:01.00", "Best 0:02.36  this run"});
    ASSERT_EQ(stacked.width, two.width);
    ASSERT_EQ(stacked.height, one.height + two.height);
    for (int y = 0; y < stacked.height; ++y) {
        const NotePicture& row = y < one.height ? one : two;
        const int rowY = y < one.height ? y : y - one.height;
        for (int x = 0; x < stacked.width; ++x) {
            const std::uint32_t expected = x < row.width ? row.argb[rowY * row.width + x] : NotePicture::Box;
            ASSERT_EQ(stacked.argb[y * stacked.width + x], expected) << x << "," << y;
        }
    }
    EXPECT_EQ(drawNoteLines({}).argb.size(), 0U);
}

struct FitCase {
    const char* name;
    int splits;  // completed levels: the lines are the clocks, one a level and the best
    int windowWidth, windowHeight;
    ViewRect picture;
    int shownSplits;  // the latest ones
};

class TimerFit : public ::testing::TestWithParam<FitCase> {};

// The clocks and the best always show; of the splits, the latest that fit.
TEST_P(TimerFit, KeepsTheClocksAndTheLatestSplitsThatFit) {
    const FitCase& c = GetParam();
    std::vector<std::string> lines{"Run 1:23.45  Level 0:00.10"};
    for (int level = 1; level <= c.splits; ++level)
        lines.push_back("Level " + std::to_string(level) + " 0:02.50 par 0:02.22 +0:00.28");
    lines.push_back("Best 0:02.25");
    std::vector<std::string> expected{lines.front()};
    expected.insert(expected.end(), lines.end() - 1 - c.shownSplits, lines.end());
    EXPECT_EQ(timerLinesThatFit(lines, c.windowWidth, c.windowHeight, c.picture), expected);
}

// Lines 14 pixels high a scale step, "Level 22 ..." 36 characters (294 pixels) wide.
INSTANTIATE_TEST_SUITE_P(Windows, TimerFit,
                         ::testing::Values(FitCase{"one_level_over_the_picture", 1, 640, 480, {0, 0, 640, 480}, 1},
                                           FitCase{"whole_game_over_the_picture", 22, 640, 480, {0, 0, 640, 480}, 2},
                                           FitCase{"whole_game_in_a_deep_band", 22, 640, 480, {0, 200, 640, 280}, 5},
                                           FitCase{"whole_game_in_a_wide_bar", 22, 2000, 480, {680, 0, 640, 480}, 14},
                                           FitCase{
                                               "whole_game_in_a_bar_too_narrow", 22, 1600, 480, {480, 0, 640, 480}, 2},
                                           FitCase{"few_levels_all_in_the_bar", 3, 2000, 480, {680, 0, 640, 480}, 3}),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(TimerOverlay, FitsWhatLinesThereAre) {
    EXPECT_TRUE(timerLinesThatFit({}, 640, 480, {0, 0, 640, 480}).empty());
    const std::vector<std::string> one{"Run 0:00.00  Level 0:00.00"};
    EXPECT_EQ(timerLinesThatFit(one, 640, 480, {0, 0, 640, 480}), one);
}

TEST(WindowNote, StaysUpTwoSecondsAndExpiresOnce) {
    WindowNote note;
    const WindowNote::Clock::time_point start{};
    EXPECT_FALSE(note.expire(start));
    note.show("Volume 90 %", start);
    EXPECT_EQ(note.text(), "Volume 90 %");
    EXPECT_FALSE(note.expire(start + std::chrono::milliseconds(1999)));
    note.show("Volume 80 %", start + std::chrono::milliseconds(1000));  // a new note starts its own time
    EXPECT_FALSE(note.expire(start + std::chrono::milliseconds(2500)));
    EXPECT_TRUE(note.expire(start + std::chrono::milliseconds(3000)));
    EXPECT_FALSE(note.text());
    EXPECT_FALSE(note.expire(start + std::chrono::milliseconds(4000)));
}

TEST(WindowNote, GrowsWithTheWindow) {
    EXPECT_EQ(noteScale(320, 240), 1);
    EXPECT_EQ(noteScale(100, 100), 1);
    EXPECT_EQ(noteScale(960, 720), 3);
    EXPECT_EQ(noteScale(1920, 480), 2);
}

}  // namespace
}  // namespace wendle
