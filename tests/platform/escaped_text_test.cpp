// Outside text made safe to print: printable ASCII as it is, every other byte as \xNN.
#include "platform/escaped_text.h"

#include <gtest/gtest.h>

#include <string>

namespace wendle {
namespace {

TEST(EscapedText, EveryByteOutsidePrintableAsciiIsEscaped) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"", ""},
        {" plain ~ text!", " plain ~ text!"},
        {"\x1b]0;pwned\x07\x1b[2J", "\\x1b]0;pwned\\x07\\x1b[2J"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1f\x20\x7e\x7f", "\\x1f ~\\x7f"},
        {"\xc3\xa9\x9b\xff", "\\xc3\\xa9\\x9b\\xff"},
        {"\r\n\t", "\\x0d\\x0a\\x09"},
    };
    for (const Case& c : cases) EXPECT_EQ(escapedText(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace wendle
