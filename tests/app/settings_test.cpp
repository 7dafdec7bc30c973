// The settings file: every setting survives a write and a read, a broken line costs only
// its own setting and is named in one warning, and the file on disk is replaced whole.
#include "app/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "host/disk_file_system.h"
#include "support/crash_every_step.h"
#include "support/file_bytes.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

using testing::fileBytes;

Settings changedEverywhere() {
    Settings settings;
    settings.scale = 5;
    settings.fullscreen = true;
    settings.squarePixels = true;
    settings.mute = true;
    settings.volume = 40;
    settings.arrowKeysSteer = true;
    settings.keysByPosition = true;
    settings.colourAssist = true;
    settings.pauseOnFocusLoss = false;
    settings.timer = true;
    settings.ghost = true;
    settings.rewind = true;
    settings.shareBase = "https://levels.example.org/wendle/";
    settings.buttons = {{"a", " "}, {"start", "\x1b"}, {"x", "1"}, {"y", "n"}, {"back", "#"}, {"b", "\r"}};
    return settings;
}

TEST(Settings, RoundTripKeepsEverySetting) {
    for (const Settings& settings : {Settings{}, changedEverywhere()}) {
        const SettingsRead read = parseSettings(formatSettings(settings));
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(read.problems.empty()) << read.problems.front().text;
        EXPECT_EQ(read.settings, settings);
    }
}

// The file a player reads and edits keeps its exact words, order and spacing: every
// key with its comment, an empty value as "key =", the buttons in the gamepad's order.
TEST(Settings, WrittenFileIsWordForWordTheKnownOne) {
    const std::filesystem::path fixtures = std::filesystem::path(WENDLE_FIXTURES) / "settings";
    EXPECT_EQ(formatSettings(Settings{}), fileBytes(fixtures / "defaults.ini"));
    EXPECT_EQ(formatSettings(changedEverywhere()), fileBytes(fixtures / "changed_everywhere.ini"));
}

// A file an earlier program wrote out whole left the buttons that now answer the prompts
// empty; read today it gives them their defaults, or a pad alone could not answer. A file
// of today's program that leaves them empty keeps them so.
TEST(Settings, FilesWrittenBeforeThePadsAnswersGetThem) {
    const std::filesystem::path fixtures = std::filesystem::path(WENDLE_FIXTURES) / "settings";
    const SettingsRead old = parseSettings(fileBytes(fixtures / "written_before_pad_answers.ini"));
    EXPECT_TRUE(old.problems.empty());
    EXPECT_EQ(old.settings.buttons, defaultButtonKeys());

    Settings cleared;
    for (const char* button : {"start", "y", "b", "back"}) cleared.buttons.erase(button);
    EXPECT_EQ(parseSettings(formatSettings(cleared)).settings.buttons, cleared.buttons);
}

TEST(Settings, HandWrittenFileWithCommentsBlanksAndSpacing) {
    // Mixes CRLF with LF endings, tabs with spaces, and "=" with and without space around it.
    // Comments stand both on their own line and after a value.
    const SettingsRead read = parseSettings(
        "# mine\r\n\n   scale=2 # small\r\n\tfullscreen =   on \nvolume = 0\t# quiet\nbutton.start = <esc>\n"
        "button.dpup =\n");
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.settings.scale, 2);
    // "on" is accepted as a yes, and the space left after it does not spoil the value.
    EXPECT_TRUE(read.settings.fullscreen);
    EXPECT_EQ(read.settings.volume, 0);
    EXPECT_EQ(read.settings.buttons.at("start"), "\x1b");
    EXPECT_FALSE(read.settings.buttons.contains("dpup"));  // mapped to nothing
    EXPECT_EQ(read.settings.buttons.at("dpdown"), "a");    // untouched: the default
}

struct BrokenCase {
    const char* line;
    const char* problem;  // part of the text
};

TEST(Settings, BrokenLinesKeepTheirDefaultsAndAreNamed) {
    const std::vector<BrokenCase> cases{
        {"scale = 0", "from 1 to 16"},
        {"scale = 17", "from 1 to 16"},
        {"scale = 3x", "whole number"},
        {"volume = -1", "from 0 to 100"},
        {"volume = 101", "from 0 to 100"},
        {"volume = -0", "from 0 to 100"},
        {"volume = 0x10", "from 0 to 100"},
        {"scale = +3", "from 1 to 16"},
        {"fullscreen = maybe", "yes or no"},
        {"colour = red", "unknown setting"},
        {"just words", "key = value"},
        {"button.turbo = x", "no gamepad button"},
        {"button.a = <nothing>", "not a key"},
        {"button.a = ab", "not a key"},
        {"share_base = two words", "not a web address"},
        {"share_base =#https://example.org/", "not a web address"},
    };
    for (const BrokenCase& c : cases) {
        const SettingsRead read = parseSettings(std::string("mute = yes\n") + c.line + "\narrow_keys_steer = yes\n");
        ASSERT_EQ(read.problems.size(), 1U) << c.line;
        EXPECT_EQ(read.problems[0].line, 2) << c.line;
        EXPECT_NE(read.problems[0].text.find(c.problem), std::string::npos) << c.line << ": " << read.problems[0].text;
        Settings expected;
        expected.mute = true;
        expected.arrowKeysSteer = true;
        EXPECT_EQ(read.settings, expected) << c.line;
    }
}

// One warning names the first broken line. It goes to a terminal: what the file holds
// reaches it escaped, never as a command to the terminal (a title, a cleared screen).
TEST(Settings, OneWarningNamesTheFirstBrokenLineEscaped) {
    struct Case {
        const char* text;
        const char* warning;
    };
    const Case cases[] = {
        {"scale = 2\nbad\nworse\n",
         "wendle: /x/settings.ini line 2: not a \"key = value\" line (and 1 more lines); "
         "those settings keep their defaults"},
        {"volume = \x1b]0;pwned\x07\x1b[2J\n\x9b2J = 1\n",
         "wendle: /x/settings.ini line 1: \"\\x1b]0;pwned\\x07\\x1b[2J\" is not a whole number from 0 to 100 "
         "(and 1 more lines); those settings keep their defaults"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settingsWarning("/x/settings.ini", parseSettings(c.text).problems), c.warning) << c.text;
    }
    EXPECT_EQ(settingsWarning("/x/settings.ini", {}), "");
}

// GoogleTest builds a new fixture for each test, so no test sees a file that another one saved.
class SettingsFile : public ::testing::Test {
protected:
    std::unique_ptr<FileSystem> disk_ = makeDiskFileSystem();
    testing::TempDataFolder folder_;
    // Built from folder_, so it must stay declared after it: members are initialised in
    // declaration order. The two folders below the temporary one do not exist yet, and saving has
    // to create them.
    std::filesystem::path path_ = folder_.path() / "config" / "wendle" / "settings.ini";
};

TEST_F(SettingsFile, SavedIntoAFreshFolderAndLoadedBack) {
    EXPECT_EQ(loadSettings(path_).settings, Settings{});  // no file: the defaults, silently
    EXPECT_EQ(loadSettings(path_).warning, "");
    saveSettings(*disk_, path_, changedEverywhere());
    const LoadedSettings loaded = loadSettings(path_);
    EXPECT_EQ(loaded.settings, changedEverywhere());
    EXPECT_EQ(loaded.warning, "");
    // Only the file itself is left: the temporary one was renamed over it.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"settings.ini"});
}

TEST_F(SettingsFile, BrokenFileWarnsAndStaysAsItWas) {
    std::filesystem::create_directories(path_.parent_path());
    const std::string broken = "volume = 50\nscale = huge\n";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before loadSettings opens it.
    std::ofstream(path_) << broken;
    const LoadedSettings loaded = loadSettings(path_);
    EXPECT_EQ(loaded.settings.volume, 50);
    EXPECT_EQ(loaded.settings.scale, Settings{}.scale);
    EXPECT_NE(loaded.warning.find(path_.string() + " line 2"), std::string::npos) << loaded.warning;
    // Loading must not write back the repaired settings, or the player's own text would be lost.
    EXPECT_EQ(fileBytes(path_), broken);
}

TEST_F(SettingsFile, UnreadableFileWarnsWithTheDefaults) {
    // Unlike a missing file, which gives the defaults silently, something that exists but cannot
    // be read has to produce a warning.
    std::filesystem::create_directories(path_);  // a folder where the file should be
    const LoadedSettings loaded = loadSettings(path_);
    EXPECT_EQ(loaded.settings, Settings{});
    EXPECT_NE(loaded.warning.find("cannot read " + path_.string()), std::string::npos) << loaded.warning;
    EXPECT_THROW(saveSettings(*disk_, path_, Settings{}), std::runtime_error);  // and it is not replaced either
    EXPECT_TRUE(std::filesystem::is_directory(path_));
}

// A crash at any step of a change leaves the old settings or the new ones whole, and a
// change that was written lasts through a crash: into a fresh folder as over a file.
TEST(SettingsFileCrash, ACrashAtAnyStepLeavesTheOldSettingsOrTheNewOnes) {
    const std::filesystem::path path = "/home/player/.config/wendle/settings.ini";
    const std::string changed = formatSettings(changedEverywhere());
    for (const std::optional<std::string>& before :
         {std::optional<std::string>("volume = 50\n"), std::optional<std::string>()}) {
        SCOPED_TRACE(before ? "over a file" : "into a fresh folder");
        testing::CrashFileSystem files;
        files.put("/home/player/notes", "");
        if (before) files.put(path, *before);
        testing::crashAtEveryStep(
            files, [&](testing::CrashFileSystem& on) { saveSettings(on, path, changedEverywhere()); },
            [&](const testing::CrashFileSystem& after, bool returned) {
                // Holds no value when the file does not exist after the crash.
                const std::optional<std::string> now = after.contents(path);
                if (returned) {
                    // An optional without a value never equals a string, so a file lost after a
                    // successful save fails here too.
                    EXPECT_EQ(now, changed);
                } else {
                    // The crash may come after the new file is in place but before the save
                    // returns, so both states are allowed. In the fresh folder the old state is no
                    // file at all; an empty or half-written one matches neither.
                    EXPECT_TRUE(now == before || now == changed) << now.value_or("(none)");
                }
            });
    }
}

// The environment belongs to the whole process, so both variables are saved first and put back at
// the end. The checks between are EXPECTs, which let the test run on to the restoring loop even
// when one fails.
TEST(SettingsPath, FollowsXdgConfigHomeThenHome) {
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        // Copies the text, since a later setenv may invalidate the pointer from getenv. No value
        // records that the variable was unset, which differs from set but empty.
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> config = keep("XDG_CONFIG_HOME");
    const std::optional<std::string> home = keep("HOME");
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(settingsPath(), std::filesystem::path("/cfg/wendle/settings.ini"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
    EXPECT_EQ(settingsPath(), std::filesystem::path("/home/player/.config/wendle/settings.ini"));
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("HOME");
    // With neither variable there is no place for the file, and the result is no path instead of a
    // relative one.
    EXPECT_EQ(settingsPath(), std::nullopt);
    for (const auto& [name, value] : {std::pair{"XDG_CONFIG_HOME", config}, std::pair{"HOME", home}}) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
}

// A disk that refuses the change says why, and the settings stay as they were.
TEST(SettingsFileErrors, SayWhyTheChangeWasNotSaved) {
    const std::filesystem::path path = "/home/player/.config/wendle/settings.ini";
    const std::pair<int, const char*> causes[] = {
        {ENOSPC, "the disk is full"}, {EROFS, "the disk is read-only"}, {EACCES, "permission denied"}};
    for (const auto& [error, says] : causes) {
        testing::CrashFileSystem files;
        files.put(path, "volume = 50\n");
        files.failAtStep(3, error);  // the write of the new settings
        try {
            saveSettings(files, path, changedEverywhere());
            ADD_FAILURE() << "saved on a disk failing with " << error;
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()), std::string(says) + " (" + path.string() + ")");
        }
        EXPECT_EQ(files.contents(path), "volume = 50\n");
    }
}

}  // namespace
}  // namespace wendle
