// The manual page: every option of the table with its value and default, in text roff
// cannot mistake for its own requests.
#include "app/manual_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "app/command_line.h"
#include "app/playing_your_way.h"
#include "app/settings.h"
#include "app/window_keys_help.h"

namespace wendle {
namespace {

TEST(ManualPage, ListsEveryOptionOfTheTableWithItsDefault) {
    const std::vector<OptionHelp> options = describeOptions();
    const std::string page = manualPage(options, {"1.2.3", "2026-01-02", "../share/wendle", "/built/in"});
    EXPECT_EQ(page.rfind(".TH WENDLE 6 \"2026-01-02\" \"wendle 1.2.3\"", 0), 0u);
    ASSERT_GE(options.size(), 16u);
    for (const OptionHelp& option : options) {
        std::string entry = "\\fB" + roffText(option.names);
        if (entry.find(',') != std::string::npos) entry.insert(entry.find(',') + 1, " ");
        EXPECT_NE(page.find(".TP\n" + entry + "\\fR"), std::string::npos) << option.names;
        EXPECT_NE(page.find(roffText(option.description)), std::string::npos) << option.names;
    }
    EXPECT_NE(page.find("\\fB\\-\\-scale\\fR \\fIN\\fR\n"), std::string::npos);
    EXPECT_NE(page.find("\n.br\nDefault: 3\n"), std::string::npos);
    EXPECT_NE(page.find("\\fI\\&../share/wendle\\fR from the program's folder"), std::string::npos);
}

// Only the numbers have defaults to show: files and flags are off unless given, and where
// the data is depends on where the program is (the page explains it instead).
TEST(ManualPage, DefaultsAreTheCommandLinesOwn) {
    const CommandLine defaults;
    const std::map<std::string, std::string> shown = {
        {"--fps", std::to_string(defaults.framesPerSecond)},
        {"--warp", std::to_string(defaults.warpLevel + 1)},  // the first level, as the screen numbers it
        {"--time-limit", "3600"},
        {"--scale", std::to_string(defaults.scale)},
        {"--speed", std::to_string(defaults.speedPercent)},
    };
    for (const OptionHelp& option : describeOptions()) {
        const auto it = shown.find(option.names);
        EXPECT_EQ(option.defaultValue, it == shown.end() ? "" : it->second) << option.names;
    }
}

// The window's keys, every setting with the default the program writes, and the
// sections a player looks for.
TEST(ManualPage, NamesTheWindowKeysTheSettingsAndTheEnvironment) {
    const std::string page = manualPage(describeOptions(), {"1.2.3", "2026-01-02", "../share/wendle", "/built/in"});
    for (const WindowKeyHelp& key : WindowKeys) {
        EXPECT_NE(page.find(".TP\n.B " + roffText(key.key) + "\n" + roffText(key.effect) + "\n"), std::string::npos)
            << key.key;
    }
    std::istringstream file(formatSettings(Settings{}));
    int settings = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('#')) continue;
        ++settings;
        EXPECT_NE(page.find("\n" + roffText(line) + "\n"), std::string::npos) << line;
    }
    EXPECT_GE(settings, 6 + static_cast<int>(GamepadButtonNames.size()));
    EXPECT_NE(page.find("\nscale = 3\n"), std::string::npos);
    EXPECT_NE(page.find("\nbutton.a = <space>\n"), std::string::npos);
    for (const char* section :
         {".SH KEYS", ".SS In the window", ".SH PLAYING YOUR WAY", ".SH FILES", ".SH ENVIRONMENT", ".SH EXIT STATUS"})
        EXPECT_NE(page.find(std::string("\n") + section + "\n"), std::string::npos) << section;
    for (const char* variable :
         {"XDG_CONFIG_HOME", "XDG_PICTURES_DIR", "XDG_STATE_HOME", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"})
        EXPECT_NE(page.find(".TP\n.B " + roffText(variable) + "\n"), std::string::npos) << variable;
}

// Each choice names an option the program takes and a setting its file holds.
TEST(ManualPage, PlayingYourWayNamesRealOptionsAndSettings) {
    const std::vector<OptionHelp> options = describeOptions();
    const std::string page = manualPage(options, {"1.2.3", "2026-01-02", "../share/wendle", "/built/in"});
    const std::string settings = formatSettings(Settings{});
    for (const PlayingChoice& choice : PlayingChoices) {
        const std::string typed = choice.option;
        const std::string option = typed.substr(0, typed.find(' '));  // "--speed P" names --speed
        if (!option.empty()) {
            EXPECT_TRUE(std::any_of(options.begin(), options.end(), [&option](const OptionHelp& row) {
                return row.names == option;
            })) << option;
        }
        const std::string setting = choice.setting;
        const std::string key = setting.substr(0, setting.find(' '));
        if (!key.empty() && key != "button.NAME") {
            EXPECT_NE(settings.find("\n" + key + " = "), std::string::npos) << key;
        }
        EXPECT_NE(page.find(roffText(choice.what)), std::string::npos) << choice.what;
    }
}

TEST(ManualPage, RoffTextEscapesWhatRoffWouldRead) {
    struct Case {
        const char* text;
        const char* roff;
    };
    const Case cases[] = {
        {.text = "--fps", .roff = "\\-\\-fps"},        {.text = "c:\\old", .roff = "c:\\eold"},
        {.text = ".hidden", .roff = "\\&.hidden"},     {.text = "'quoted", .roff = "\\&'quoted"},
        {.text = "one\n.two", .roff = "one\n\\&.two"}, {.text = "mid.dle", .roff = "mid.dle"},
    };
    for (const Case& c : cases) EXPECT_EQ(roffText(c.text), c.roff) << c.text;
}

}  // namespace
}  // namespace wendle
