// Each line of the settings file, as the README's table documents it, changes the one
// window option it names and nothing else; the command line wins over the file.
#include "app/window_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

// What a window shows of its options (the change callback is the settings' own).
auto shownOf(const WindowOptions& options) {
    return std::tuple(options.scale, options.fullscreen, options.squarePixels, options.volume, options.muted,
                      options.arrowKeysSteer, options.keysByPosition, options.colourAssist, options.buttonKeys);
}

WindowOptions optionsOf(const std::string& file, const std::vector<std::string>& args = {"wendle"}) {
    testing::TempDataFolder folder;
    folder.write("settings.ini", file);
    WindowSettings settings(folder.path() / "settings.ini", nullptr);
    return settings.options(std::get<CommandLine>(parseCommandLine(args)));
}

struct SettingCase {
    std::string line;
    void (*expect)(WindowOptions&);  // what the line changes in the defaults
};

TEST(WindowSettings, EachSettingChangesItsOwnOption) {
    const std::vector<SettingCase> cases{
        {"scale = 5", [](WindowOptions& o) { o.scale = 5; }},
        {"fullscreen = yes", [](WindowOptions& o) { o.fullscreen = true; }},
        {"square_pixels = yes", [](WindowOptions& o) { o.squarePixels = true; }},
        {"mute = yes", [](WindowOptions& o) { o.muted = true; }},
        {"volume = 40", [](WindowOptions& o) { o.volume = 40; }},
        {"arrow_keys_steer = yes", [](WindowOptions& o) { o.arrowKeysSteer = true; }},
        {"keys_by_position = yes", [](WindowOptions& o) { o.keysByPosition = true; }},
        {"colour_assist = yes", [](WindowOptions& o) { o.colourAssist = true; }},
        {"button.start = <esc>", [](WindowOptions& o) { o.buttonKeys["start"] = "\x1b"; }},
        {"button.a =", [](WindowOptions& o) { o.buttonKeys.erase("a"); }},
        {"share_base = https://example.org/", [](WindowOptions&) {}},
    };
    for (const SettingCase& c : cases) {
        WindowOptions expected;
        c.expect(expected);
        EXPECT_EQ(shownOf(optionsOf(c.line + "\n")), shownOf(expected)) << c.line;
    }
}

TEST(WindowSettings, TheCommandLineWinsOverTheFile) {
    const WindowOptions options =
        optionsOf("scale = 5\n", {"wendle", "--scale", "2", "--fullscreen", "--square-pixels"});
    EXPECT_EQ(options.scale, 2);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.squarePixels);
    EXPECT_EQ(optionsOf("scale = 5\n", {"wendle", "--fullscreen"}).scale, 5);
    const WindowOptions asked = optionsOf("", {"wendle", "--keys-by-position", "--colour-assist"});
    EXPECT_TRUE(asked.keysByPosition);
    EXPECT_TRUE(asked.colourAssist);
}

// Rewind is the game's, not the window's: the file turns it on as the option does, and
// the option turns it on over a file that says no.
TEST(WindowSettings, RewindIsOnByTheFileOrTheCommandLine) {
    const struct {
        const char* file;
        std::vector<std::string> args;
        bool on;
    } cases[] = {
        {"", {"wendle"}, false},
        {"rewind = yes\n", {"wendle"}, true},
        {"rewind = no\n", {"wendle", "--rewind"}, true},
        {"rewind = no\n", {"wendle"}, false},
    };
    for (const auto& test : cases) {
        testing::TempDataFolder folder;
        folder.write("settings.ini", test.file);
        const WindowSettings settings(folder.path() / "settings.ini", nullptr);
        EXPECT_EQ(settings.rewind(std::get<CommandLine>(parseCommandLine(test.args))), test.on) << test.file;
    }
}

}  // namespace
}  // namespace wendle
