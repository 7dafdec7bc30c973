// Indexed PNG output, read back through libpng: indices and palette as written.
#include "host/png_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <png.h>

#include <filesystem>

#include "support/png_reader.h"

namespace wendle {
namespace {

using testing::readPng;
using testing::ReadPng;

// Gives each test a path of its own in the temporary folder and removes the file afterwards.
class PngWriterTest : public ::testing::Test {
protected:
    // Removing a file that is not there is no error, so tests that write nothing can share this.
    void TearDown() override { std::filesystem::remove(path); }
    // Each test runs in a process of its own, in parallel with the others: one file each.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("wendle_png_" + std::to_string(::getpid()) + "_" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
};

TEST_F(PngWriterTest, EveryModeKeepsIndicesAndItsPalette) {
    for (ScreenMode mode : {ScreenMode::Mode320x200x256, ScreenMode::Mode640x350x16, ScreenMode::Mode640x480x16}) {
        Display display;
        display.setScreenMode(mode);
        const ModeInfo& info = modeInfo(mode);
        // One pixel of each colour along the top row, so every index the mode has goes through the
        // file.
        for (int i = 0; i < info.colours; ++i) display.plot(static_cast<float>(i), 0, i);
        // A pixel away from the top row, with x and y different, shows up rows or columns that
        // were swapped or shifted.
        display.plot(3, 7, 2);
        auto picture = pictureOf(display);
        ASSERT_TRUE(picture);
        writeIndexedPng(path, *picture);
        const ReadPng back = readPng(path);
        EXPECT_EQ(back.width, info.width);
        EXPECT_EQ(back.height, info.height);
        EXPECT_EQ(back.colourType, PNG_COLOR_TYPE_PALETTE);
        // The 16-colour modes are written with 8 bits too, one byte for each pixel, so the indices
        // compare directly with the display's pixels.
        EXPECT_EQ(back.bitDepth, 8);
        ASSERT_EQ(back.palette.size(), static_cast<std::size_t>(info.colours));
        for (int i = 0; i < info.colours; ++i) {
            EXPECT_EQ(back.palette[i].r, display.palette()[i].r) << i;
            EXPECT_EQ(back.palette[i].g, display.palette()[i].g) << i;
            EXPECT_EQ(back.palette[i].b, display.palette()[i].b) << i;
        }
        EXPECT_EQ(back.indices, display.pixels()) << info.name;
    }
}

TEST_F(PngWriterTest, GreenOfTheMenuBoxIsItsStandardColour) {
    Display display;
    display.setScreenMode(ScreenMode::Mode320x200x256);
    // No palette is set here, so the colours are the ones the mode starts with.
    writeIndexedPng(path, *pictureOf(display));
    const ReadPng back = readPng(path);
    ASSERT_EQ(back.palette.size(), 256u);
    EXPECT_EQ(back.palette[2].r, 0);
    EXPECT_EQ(back.palette[2].g, 170);
    EXPECT_EQ(back.palette[2].b, 0);
}

TEST_F(PngWriterTest, NoModeGivesNoPicture) {
    Display display;
    // A new Display has no mode until setScreenMode is called, and so has nothing to picture.
    EXPECT_FALSE(pictureOf(display));
}

TEST_F(PngWriterTest, UnwritablePathAndBadPictureThrow) {
    // The picture itself is valid, two pixels for 2 by 1, so the first throw can only come from
    // the path.
    IndexedPicture picture{2, 1, {0, 1}, {{0, 0, 0}, {255, 255, 255}}};
    EXPECT_THROW(writeIndexedPng("/nonexistent/folder/x.png", picture), std::runtime_error);
    // One pixel is now left for a size of 2 by 1. The path is writable this time, so the picture
    // is what gets refused, with a different exception type.
    picture.pixels.pop_back();
    EXPECT_THROW(writeIndexedPng(path, picture), std::invalid_argument);
}

}  // namespace
}  // namespace wendle
