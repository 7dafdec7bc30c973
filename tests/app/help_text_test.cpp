// --help: every row of the option table in a terminal's 80 columns, with its value's
// name and default but none of the parser's type notes, and the window's keys after.
#include "app/help_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <variant>

#include "app/command_line.h"
#include "app/window_keys_help.h"

namespace wendle {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string programHelp() {
    const auto parsed = parseCommandLine({"wendle", "--help"});
    return std::get<CommandLineExit>(parsed).output;
}

TEST(HelpText, FitsIn80ColumnsWithoutTypeNotes) {
    const std::string help = programHelp();
    for (const std::string& line : linesOf(help)) {
        // Only a word that cannot be broken (the data folder's path) may run over.
        if (line.find(' ', line.find_first_not_of(' ')) != std::string::npos) {
            EXPECT_LE(line.size(), HelpWidth) << line;
        }
    }
    for (const char* noise : {":INT", "in [", ":POSITIVE", "=200", ":DIR"}) {
        EXPECT_EQ(help.find(noise), std::string::npos) << noise;
    }
    EXPECT_NE(help.find("  --fps N "), std::string::npos);
    EXPECT_NE(help.find("(default 200)"), std::string::npos);
    EXPECT_NE(help.find("(default 3600)"), std::string::npos);
    EXPECT_NE(help.find("  -h, --help "), std::string::npos);
    for (const WindowKeyHelp& key : WindowKeys)
        EXPECT_NE(help.find(std::string("  ") + key.key + " "), std::string::npos);
}

// A row the table gains later needs nothing of its own: a long name goes on a line of
// its own, the words of a long description continue under the column.
TEST(HelpText, LaysOutAnyRowOfTheTable) {
    const std::vector<OptionHelp> rows = {
        {"--fps", "N", "play frames per second, 0 = unpaced", "200"},
        {"--a-very-long-option-name", "FILE", "does one thing", ""},
        {"--share", "",
         "a description long enough that it has to continue on a second line and even a third one, "
         "to see where the words go when they do",
         ""},
    };
    const std::vector<std::string> lines = linesOf(helpText("wendle: test", rows));
    const auto at = [&](const std::string& start) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].starts_with(start)) return i;
        }
        ADD_FAILURE() << "no line starts with " << start;
        return std::size_t{0};
    };
    const std::size_t fps = at("  --fps N");
    EXPECT_EQ(lines[fps], "  --fps N  play frames per second, 0 = unpaced (default 200)");
    const std::size_t longName = at("  --a-very-long-option-name FILE");
    EXPECT_EQ(lines[longName], "  --a-very-long-option-name FILE");
    EXPECT_EQ(lines[longName + 1], "           does one thing");
    const std::size_t share = at("  --share");
    EXPECT_EQ(lines[share].find("a description"), 11u);
    // The column is that of the longest name that fits in it ("--fps N", "--share").
    EXPECT_TRUE(lines[share + 1].starts_with(std::string(11, ' ') + "and")) << lines[share + 1];
    for (std::size_t i = share; i < share + 2; ++i) EXPECT_LE(lines[i].size(), HelpWidth) << lines[i];
}

TEST(HelpText, WrapsWordsAndKeepsALongWordWhole) {
    EXPECT_EQ(wrapped("one two three", 0, 7), "one two\nthree");
    EXPECT_EQ(wrapped("one two three", 2, 9), "one two\n  three");
    EXPECT_EQ(wrapped("a /a/very/long/path b", 4, 10), "a\n    /a/very/long/path\n    b");
    EXPECT_EQ(wrapped("", 4, 10), "");
}

}  // namespace
}  // namespace wendle
