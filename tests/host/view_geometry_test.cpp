// Letter-boxing at 4:3 and the whole-number enlargement before smooth scaling.
#include "host/view_geometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace wendle {
namespace {

// With square false the picture counts as 4:3 whatever its size; with square true its aspect is
// width to height, so 320 x 200 becomes 16:10.
struct BoxCase {
    int windowWidth, windowHeight;
    int width, height;
    bool square;
    ViewRect expected;
};

class Letterbox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Letterbox, CentresTheLargestRectangleOfTheAspect) {
    const BoxCase& c = GetParam();
    EXPECT_EQ(letterbox(c.windowWidth, c.windowHeight, pictureAspect(c.width, c.height, c.square)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, Letterbox,
                         ::testing::Values(BoxCase{960, 720, 320, 200, false, {0, 0, 960, 720}},
                                           BoxCase{1920, 1080, 320, 200, false, {240, 0, 1440, 1080}},  // pillar-boxed
                                           BoxCase{800, 1000, 320, 200, false, {0, 200, 800, 600}},     // letter-boxed
                                           BoxCase{
                                               1920, 1080, 640, 350, false, {240, 0, 1440, 1080}},  // every mode is 4:3
                                           BoxCase{960, 600, 320, 200, true, {0, 0, 960, 600}},  // square pixels: 16:10
                                           BoxCase{960, 720, 320, 200, true, {0, 60, 960, 600}},
                                           BoxCase{0, 720, 320, 200, false, {0, 0, 0, 0}},
                                           // Sizes that are not whole: each rounds to the nearest,
                                           // and an odd margin leaves its spare pixel below or right.
                                           BoxCase{1001, 1000, 320, 200, false, {0, 124, 1001, 751}},   // 750.75
                                           BoxCase{1003, 1000, 320, 200, false, {0, 124, 1003, 752}},   // 752.25
                                           BoxCase{2000, 1001, 320, 200, false, {332, 0, 1335, 1001}},  // 1334.67
                                           BoxCase{1000, 1000, 640, 350, true, {0, 226, 1000, 547}}),   // 546.875
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores here and
                             // wants each name unique; the index keeps rows with equal sizes
                             // apart.
                             const BoxCase& c = info.param;
                             return "window" + std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight) +
                                    "_picture" + std::to_string(c.width) + "x" + std::to_string(c.height) +
                                    (c.square ? "_square" : "") + "_" + std::to_string(info.index);
                         });

TEST(Enlargement, SmallestWholeFactorsThatCoverTheTarget) {
    // Each axis rounds up by itself: 960 / 320 is 3, and 720 / 200 = 3.6 becomes 4.
    EXPECT_EQ(enlargement(320, 200, {0, 0, 960, 720}, 8192), (Enlargement{3, 4}));
    EXPECT_EQ(enlargement(320, 200, {0, 0, 1440, 1080}, 8192), (Enlargement{5, 6}));
    EXPECT_EQ(enlargement(640, 480, {0, 0, 640, 480}, 8192), (Enlargement{1, 1}));
    EXPECT_EQ(enlargement(640, 350, {0, 0, 320, 240}, 8192), (Enlargement{1, 1}));  // never below 1
}

TEST(Enlargement, KeptWithinTheLargestTexture) {
    // The target asks for 24 by 29, but 24 * 320 = 7680 exceeds 4096. The limit rounds down on
    // each axis: 4096 / 320 gives 12 and 4096 / 200 gives 20.
    EXPECT_EQ(enlargement(320, 200, {0, 0, 7680, 5760}, 4096), (Enlargement{12, 20}));
    EXPECT_EQ(enlargement(320, 200, {0, 0, 100000, 100000}, 4096), (Enlargement{12, 20}));
}

// An empty expected value means the point lies outside the picture; the name becomes the test's
// name, so it must hold letters and digits only.
struct PointCase {
    const char* name;
    int x, y;
    std::optional<PicturePoint> expected;
};

class PicturePointAt : public ::testing::TestWithParam<PointCase> {};

// A 320 x 200 picture pillar-boxed into 1920 x 1080: 1440 x 1080 from x = 240.
TEST_P(PicturePointAt, InvertsTheLetterboxAndRefusesTheBars) {
    const PointCase& c = GetParam();
    EXPECT_EQ(picturePointAt(c.x, c.y, {240, 0, 1440, 1080}, 320, 200), c.expected);
}

// A picture pixel covers 4.5 by 5.4 window pixels, so (960, 540) gives 720 / 4.5 = 160 and 540 /
// 5.4 = 100. The right and bottom edges are exclusive: x = 1679 is still column 319, x = 1680 is
// bar. The points one pixel left or above matter because integer division would turn their -1 into
// 0, a valid column or row.
INSTANTIATE_TEST_SUITE_P(Points, PicturePointAt,
                         ::testing::Values(PointCase{"TopLeftCorner", 240, 0, PicturePoint{0, 0}},
                                           PointCase{"LeftBar", 239, 10, std::nullopt},
                                           PointCase{"LastPixel", 1679, 1079, PicturePoint{319, 199}},
                                           PointCase{"RightBar", 1680, 10, std::nullopt},
                                           PointCase{"BelowThePicture", 300, 1080, std::nullopt},
                                           PointCase{"Middle", 960, 540, PicturePoint{160, 100}},
                                           PointCase{"AbovePicture", 300, -1, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// A view without size holds no point, not even its own corner, and offers no width or height to
// divide by.
TEST(PicturePointAt, NothingInAnEmptyView) { EXPECT_EQ(picturePointAt(0, 0, {0, 0, 0, 0}, 320, 200), std::nullopt); }

}  // namespace
}  // namespace wendle
