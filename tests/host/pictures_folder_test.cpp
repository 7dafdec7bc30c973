// The pictures folder: the variable, then user-dirs.dirs read as text (its quoting, its
// $HOME form, lines it must not trust), then ~/Pictures; never a relative folder, never
// the current one. A screenshot lands in the folder found, made when missing.
#include "host/pictures_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "host/screenshot_files.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

// One user-dirs.dirs text and the folder it should give. The name becomes part of the test's name,
// so it must be unique and hold only letters, digits and underscores.
struct UserDirsCase {
    const char* name;
    const char* text;
    const char* folder;  // nullptr: no usable line
};

class UserDirsLine : public ::testing::TestWithParam<UserDirsCase> {};

TEST_P(UserDirsLine, NamesTheFolderAsTheFileMeansIt) {
    const UserDirsCase& c = GetParam();
    // The home folder is passed in, so the expected paths do not depend on who runs the tests.
    const std::optional<std::filesystem::path> found = picturesFolderInUserDirs(c.text, "/home/player");
    if (c.folder == nullptr) {
        // The message is built only when the expectation fails, which is when found holds a path,
        // so the dereference never meets an empty optional.
        EXPECT_FALSE(found) << *found;
    } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, c.folder);
    }
}

// Each row runs as a test of its own. In the rows that give a folder, $HOME becomes the home
// passed in, a backslash before a quote or dollar is dropped, a carriage return at the line's end
// is ignored, and the slash left by "$HOME/" goes. The rows with nullptr must give nothing at all:
// for example "$HOMEWORK/x" starts with the letters of $HOME but is another variable, and a line
// without quotes is not repaired.
INSTANTIATE_TEST_SUITE_P(
    Lines, UserDirsLine,
    ::testing::Values(UserDirsCase{"home_relative", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/player/Pictures"},
                      UserDirsCase{"among_others",
                                   "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                   "XDG_PICTURES_DIR=\"$HOME/Bilder\"\r\nXDG_MUSIC_DIR=\"$HOME/Music\"\n",
                                   "/home/player/Bilder"},
                      UserDirsCase{"absolute", "XDG_PICTURES_DIR=\"/srv/shots\"", "/srv/shots"},
                      UserDirsCase{"escaped_quote_and_dollar", "XDG_PICTURES_DIR=\"$HOME/my \\\"best\\\" \\$shots\"",
                                   "/home/player/my \"best\" $shots"},
                      UserDirsCase{"home_itself", "XDG_PICTURES_DIR=\"$HOME/\"", "/home/player"},
                      UserDirsCase{"later_line_wins", "XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n",
                                   "/home/player/b"},
                      UserDirsCase{"command_is_only_text", "XDG_PICTURES_DIR=\"$(rm -rf ~)\"", nullptr},
                      UserDirsCase{"relative", "XDG_PICTURES_DIR=\"Pictures\"", nullptr},
                      UserDirsCase{"other_variable", "XDG_PICTURES_DIRS=\"$HOME/x\"\nXDG_PICTURESQUE=\"/y\"", nullptr},
                      UserDirsCase{"unquoted", "XDG_PICTURES_DIR=$HOME/Pictures", nullptr},
                      UserDirsCase{"unclosed_quote", "XDG_PICTURES_DIR=\"$HOME/Pictures", nullptr},
                      UserDirsCase{"text_after_quote", "XDG_PICTURES_DIR=\"$HOME/a\" ; rm x", nullptr},
                      UserDirsCase{"other_home_variable", "XDG_PICTURES_DIR=\"$HOMEWORK/x\"", nullptr},
                      UserDirsCase{"commented_out", "# XDG_PICTURES_DIR=\"/a\"", nullptr},
                      UserDirsCase{"empty", "", nullptr}),
    [](const ::testing::TestParamInfo<UserDirsCase>& info) { return info.param.name; });

class PicturesFolder : public ::testing::Test {
protected:
    // The folder is made first, because an ofstream does not create missing folders. The stream is
    // a temporary that closes at the end of its statement, so the text is on file before a test
    // reads it.
    void writeUserDirs(const std::filesystem::path& config, const std::string& text) {
        std::filesystem::create_directories(config);
        std::ofstream(config / "user-dirs.dirs") << text;
    }
    // Must stay above home, whose initialiser uses its path.
    testing::TempDataFolder root;
    std::filesystem::path home = root.path() / "home";
};

TEST_F(PicturesFolder, TheVariableWinsThenUserDirsThenHomePictures) {
    writeUserDirs(home / ".config", "XDG_PICTURES_DIR=\"$HOME/Shots\"\n");
    // The three strings are the pictures variable, the config folder and the home folder; an empty
    // one counts as not set. The variable wins here although a usable user-dirs.dirs exists.
    EXPECT_EQ(picturesFolder({"/given", "", home.string()}), "/given");
    // With no config folder given, the file is looked for in .config under the home folder.
    EXPECT_EQ(picturesFolder({"", "", home.string()}), home / "Shots");
    const std::filesystem::path config = root.path() / "config";
    writeUserDirs(config, "XDG_PICTURES_DIR=\"$HOME/Elsewhere\"\n");
    EXPECT_EQ(picturesFolder({"", config.string(), home.string()}), home / "Elsewhere");
    // A config folder that is given but has no file leads to ~/Pictures. It does not fall back to
    // ~/.config, whose file still names Shots.
    EXPECT_EQ(picturesFolder({"", (root.path() / "no-config").string(), home.string()}), home / "Pictures");
}

TEST_F(PicturesFolder, RelativeOrMissingNamesNeverMeanTheCurrentFolder) {
    // A relative name is passed over as if it were not set, and the search goes on to the next
    // source.
    EXPECT_EQ(picturesFolder({"relative/shots", "", home.string()}), home / "Pictures");
    EXPECT_EQ(picturesFolder({"", "relative-config", home.string()}), home / "Pictures");
    EXPECT_FALSE(picturesFolder({"", "", ""}));
    EXPECT_FALSE(picturesFolder({"", "", "relative-home"}));
    // Where picturesFolder returns an empty optional, screenshotFolder throws, so a caller never
    // gets an empty path to save into.
    EXPECT_THROW(screenshotFolder({"", "", ""}), std::runtime_error);
}

TEST_F(PicturesFolder, AScreenshotLandsInTheUserDirsFolderMadeForIt) {
    const std::filesystem::path config = root.path() / "config";
    writeUserDirs(config, "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Game shots\"\n");
    // Nothing has made this folder yet; finding it and creating it both happen in this call.
    const std::filesystem::path folder = screenshotFolder({"", config.string(), home.string()});
    EXPECT_EQ(folder, home / "Game shots");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The 12 pixels match 4 * 3, as the PNG writer requires, and their index 7 lies within the 256
    // colours.
    IndexedPicture picture{4, 3, std::vector<std::uint8_t>(12, 7), std::vector<Rgb>(256, Rgb{1, 2, 3})};
    const ScreenshotPaths paths = saveScreenshot(picture, folder);
    // The folder is new and empty, so numbering starts at 1.
    EXPECT_EQ(paths.screen, home / "Game shots" / "wendle-0001.png");
    EXPECT_TRUE(std::filesystem::is_regular_file(paths.screen));
}

}  // namespace
}  // namespace wendle
