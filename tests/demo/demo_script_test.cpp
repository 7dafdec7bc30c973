// The demo reader: every token kind, counts, comments, and errors that name the line.
#include "demo/demo_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/keystrokes.h"
#include "support/case_names.h"
#include "support/expect_thrown.h"

namespace wendle {
namespace {

using Kind = DemoStep::Kind;

// Short demo texts go through parseDemo here, and the result is compared either with steps built
// by these three helpers or with the exact message of the DemoError thrown. The last tests do the
// same for loadDemo with real paths. A helper's count defaults to 1, which is what a token without
// a count means.
DemoStep key(std::string keystroke, std::uint64_t count = 1) { return {Kind::Key, std::move(keystroke), count}; }
DemoStep empty(std::uint64_t count = 1) { return {Kind::Empty, {}, count}; }
DemoStep shift(std::uint64_t count = 1) { return {Kind::Shift, {}, count}; }

struct TokenCase {
    const char* text;
    std::vector<DemoStep> steps;
};

class DemoTokens : public ::testing::TestWithParam<TokenCase> {};

// The text is streamed after the comparison so that a failure shows which demo was misread.
TEST_P(DemoTokens, ReadAsTheirPollResults) {
    EXPECT_EQ(parseDemo(GetParam().text, "t.demo"), GetParam().steps) << GetParam().text;
}

// A count follows the dot directly for empty polls but needs a star for keys and shift, so .850 is
// one Empty step of 850 and p*12 one Key step of 12. Characters with a meaning in the format are
// spelled as names, which is why <star>*2 is two polls of the star key.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, DemoTokens,
    ::testing::Values(
        TokenCase{"p", {key("p")}}, TokenCase{"Y", {key("Y")}}, TokenCase{"1", {key("1")}}, TokenCase{"~", {key("~")}},
        TokenCase{"!", {key("!")}}, TokenCase{">", {key(">")}}, TokenCase{"<space>", {key(" ")}},
        TokenCase{"<esc>", {key("\x1b")}}, TokenCase{"<enter>", {key("\r")}}, TokenCase{"<tab>", {key("\t")}},
        TokenCase{"<backspace>", {key("\b")}}, TokenCase{"<hash>", {key("#")}}, TokenCase{"<dot>", {key(".")}},
        TokenCase{"<lt>", {key("<")}}, TokenCase{"<star>", {key("*")}}, TokenCase{"<up>", {key(extendedKey(72))}},
        TokenCase{"<down>", {key(extendedKey(80))}}, TokenCase{"<left>", {key(extendedKey(75))}},
        TokenCase{"<right>", {key(extendedKey(77))}}, TokenCase{"<f1>", {key(extendedKey(59))}},
        TokenCase{"<f10>", {key(extendedKey(68))}}, TokenCase{"<shift>", {shift()}}, TokenCase{".", {empty()}},
        TokenCase{".850", {empty(850)}}, TokenCase{"p*12", {key("p", 12)}},
        TokenCase{"<up>*3", {key(extendedKey(72), 3)}}, TokenCase{"<star>*2", {key("*", 2)}},
        TokenCase{"<shift>*2", {shift(2)}},
        // Neighbouring equal tokens are one run; different ones stay apart.
        TokenCase{"p p*2 p", {key("p", 4)}}, TokenCase{". .3 .", {empty(5)}}, TokenCase{"p P", {key("p"), key("P")}},
        // Comments, blank lines and every kind of white space.
        TokenCase{"# nothing\n\n  \t\r\n", {}}, TokenCase{"1 # menu\n.10\r\n4", {key("1"), empty(10), key("4")}},
        TokenCase{"p#comment right after", {key("p")}}, TokenCase{"", {}}),
    [](const auto& info) { return testing::caseName(info.param.text, info.index); });

struct BadCase {
    const char* text;
    const char* message;
};

class BadDemoTokens : public ::testing::TestWithParam<BadCase> {};

// The assertion on error has to come first, because the next line dereferences it; a text that
// parses without throwing stops the test there.
TEST_P(BadDemoTokens, NameFileLineAndToken) {
    const auto error = testing::thrownBy<DemoError>([this] { parseDemo(GetParam().text, "bad.demo"); });
    ASSERT_TRUE(error) << "accepted " << GetParam().text;
    EXPECT_STREQ(error->what(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BadDemoTokens,
    ::testing::Values(
        BadCase{"<foo>", "bad.demo:1: bad demo token \"<foo>\""},
        BadCase{"1\n2\n  pq", "bad.demo:3: bad demo token \"pq\""},
        BadCase{"# c\n<UP>", "bad.demo:2: bad demo token \"<UP>\""},
        BadCase{"p*0", "bad.demo:1: bad demo token \"p*0\""}, BadCase{"p*", "bad.demo:1: bad demo token \"p*\""},
        BadCase{"p*x", "bad.demo:1: bad demo token \"p*x\""}, BadCase{"p*-2", "bad.demo:1: bad demo token \"p*-2\""},
        BadCase{"*3", "bad.demo:1: bad demo token \"*3\""}, BadCase{".0", "bad.demo:1: bad demo token \".0\""},
        BadCase{".x", "bad.demo:1: bad demo token \".x\""}, BadCase{"..", "bad.demo:1: bad demo token \"..\""},
        BadCase{"<", "bad.demo:1: bad demo token \"<\""}, BadCase{"<space", "bad.demo:1: bad demo token \"<space\""},
        BadCase{"p*99999999999999999999", "bad.demo:1: bad demo token \"p*99999999999999999999\""},
        BadCase{"\xc3\xa9", "bad.demo:1: bad demo token \"\\xc3\\xa9\""},
        BadCase{"a\x01", "bad.demo:1: bad demo token \"a\\x01\""}),
    [](const auto& info) { return testing::caseName(info.param.text, info.index); });

TEST(DemoFile, MissingOrFolderIsAnError) {
    EXPECT_THROW(loadDemo("/nonexistent/wendle.demo"), DemoError);
    // The temporary directory exists but is a folder, so this covers a path that is present and
    // still cannot be read as a demo.
    EXPECT_THROW(loadDemo(std::filesystem::temp_directory_path()), DemoError);
}

TEST(DemoFile, ErrorsQuoteThePathGiven) {
    // The process id in the name keeps test processes running at the same time from sharing one
    // file.
    const auto path =
        std::filesystem::temp_directory_path() / ("wendle_demo_script_" + std::to_string(::getpid()) + ".demo");
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before loadDemo opens it. The bad token follows a valid .5 on the second line, hence
    // the :2: expected below.
    std::ofstream(path) << "1\n.5 <nope>\n";
    const auto error = testing::thrownBy<DemoError>([&] { loadDemo(path); });
    ASSERT_TRUE(error) << "accepted " << path;
    EXPECT_EQ(std::string(error->what()), path.string() + ":2: bad demo token \"<nope>\"");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace wendle
