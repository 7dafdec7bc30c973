// Screenshot files: the 4:3 picture repeats whole rows and columns of the screen, and the
// numbering passes over any name already taken, leaving that file alone.
#include "host/screenshot_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/crash_every_step.h"
#include "support/png_reader.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

// A test picture whose index depends on both row and column: x 10, y 2 gives 2 * 7 + 10 = 24.
// Neighbouring rows differ by 7 and neighbouring columns by 1, so picking the wrong one shows. The
// remainder keeps each index within the 256-colour palette.
IndexedPicture stripes(int width, int height) {
    IndexedPicture picture{width, height, {}, std::vector<Rgb>(256, Rgb{1, 2, 3})};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.pixels.push_back(static_cast<std::uint8_t>((y * 7 + x) % 256));
    }
    return picture;
}

TEST(ScreenshotShape, EveryModeBecomes640By480OfWholeSourceRowsAndColumns) {
    for (const auto& [width, height] : {std::pair{320, 200}, std::pair{640, 350}, std::pair{640, 480}}) {
        const IndexedPicture source = stripes(width, height);
        const IndexedPicture shaped = shapedTo4By3(source);
        ASSERT_EQ(shaped.width, 640);
        ASSERT_EQ(shaped.height, 480);
        for (int y = 0; y < shaped.height; ++y) {
            for (int x = 0; x < shaped.width; ++x) {
                // Whole-number division picks the source pixel, so nothing is blended. From 320 by
                // 200, each column appears twice, while rows 0 to 2 come from source row 0 and
                // rows 3 and 4 from row 1. From 640 by 480 each pixel maps to itself.
                const int sourceX = x * width / 640, sourceY = y * height / 480;
                ASSERT_EQ(shaped.pixels[y * 640 + x], source.pixels[sourceY * width + sourceX]) << x << "," << y;
            }
        }
    }
}

TEST(ScreenshotFiles, NumbersPassOverTakenNamesAndReplaceNothing) {
    testing::TempDataFolder folder;
    // Number 1 is taken by a screen picture and number 2 only by a 4:3 one; either is enough to
    // rule the number out for both files.
    const std::vector<std::string> taken{"wendle-0001.png", "wendle-0002-4x3.png"};
    for (const std::string& name : taken) std::ofstream(folder.path() / name) << "mine";
    const IndexedPicture picture = stripes(320, 200);
    const ScreenshotPaths first = saveScreenshot(picture, folder.path());
    const ScreenshotPaths second = saveScreenshot(picture, folder.path());
    EXPECT_EQ(first.screen, folder.path() / "wendle-0003.png");
    EXPECT_EQ(first.shaped, folder.path() / "wendle-0003-4x3.png");
    EXPECT_EQ(second.screen, folder.path() / "wendle-0004.png");
    // The files that were there before must still hold their own text.
    for (const std::string& name : taken) {
        std::ifstream file(folder.path() / name);
        std::string text;
        file >> text;
        EXPECT_EQ(text, "mine") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "wendle-0002.png"));  // claimed, then given back
    const testing::ReadPng read = testing::readPng(first.screen);
    EXPECT_EQ(read.error, "");
    // The screen file keeps the 320 by 200 pixels as they were; only its partner is reshaped.
    EXPECT_EQ(read.indices, picture.pixels);
}

// A crash at any step of a screenshot leaves each picture's name free or holding the
// whole picture, and never touches the file already there; a screenshot that was saved
// lasts through a crash.
TEST(ScreenshotFiles, ACrashAtAnyStepLeavesNoPictureOrAWholeOne) {
    // This path exists only in the simulated file system, which this form of saveScreenshot takes
    // as its first argument.
    const std::filesystem::path folder = "/pictures";
    const IndexedPicture picture = stripes(320, 200);
    // The complete bytes of both files, worked out beforehand, so that a partly written file can
    // be told from a whole one.
    const std::string screen = encodeIndexedPng(picture);
    const std::string shaped = encodeIndexedPng(shapedTo4By3(picture));
    testing::CrashFileSystem before;
    before.put(folder / "wendle-0001.png", "mine");
    // The first function is the operation to be interrupted; the second checks the files left
    // after a crash.
    testing::crashAtEveryStep(
        before, [&](testing::CrashFileSystem& files) { saveScreenshot(files, picture, folder); },
        [&](const testing::CrashFileSystem& after, bool returned) {
            EXPECT_EQ(after.contents(folder / "wendle-0001.png"), "mine");
            const std::optional<std::string> second = after.contents(folder / "wendle-0002.png");
            const std::optional<std::string> secondShaped = after.contents(folder / "wendle-0002-4x3.png");
            // The two files are judged separately, since a crash may come when one is in place and
            // the other is not.
            EXPECT_TRUE(!second || second == screen);
            EXPECT_TRUE(!secondShaped || secondShaped == shaped);
            // Once saveScreenshot has returned, a missing picture is no longer acceptable: both
            // must have outlasted the crash.
            if (returned) {
                EXPECT_TRUE(second && secondShaped);
            }
        });
}

// A full disk says so, and leaves neither picture behind.
TEST(ScreenshotFiles, AFullDiskSaysSoAndLeavesNoPicture) {
    const std::filesystem::path folder = "/pictures";
    testing::CrashFileSystem files;
    files.put(folder / "wendle-0001.png", "mine");
    files.failAtStep(8, ENOSPC);  // the shaped picture's write, after the whole first one
    try {
        saveScreenshot(files, stripes(320, 200), folder);
        ADD_FAILURE() << "saved on a full disk";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "the disk is full (/pictures)");
    }
    EXPECT_EQ(files.names(folder), std::vector<std::string>{"wendle-0001.png"});
}

}  // namespace
}  // namespace wendle
