// The QWERTY places of the browser's key codes: the letters, the digits and space, and
// nothing else (punctuation, named keys and the page's own controls keep their key).
#include "host/key_positions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace wendle {
namespace {

struct CodeCase {
    const char* code;
    std::optional<char> qwerty;
};

TEST(KeyPositions, CodesOfTheLettersDigitsAndSpace) {
    const CodeCase cases[] = {
        {"KeyA", 'a'},
        {"KeyQ", 'q'},
        {"KeyZ", 'z'},
        {"Digit0", '0'},
        {"Digit1", '1'},
        {"Digit9", '9'},
        {"Space", ' '},
        {"Semicolon", std::nullopt},
        {"Escape", std::nullopt},
        {"Numpad1", std::nullopt},
        {"Key", std::nullopt},
        {"KeyAB", std::nullopt},
        {"Keya", std::nullopt},
        {"Digit", std::nullopt},
        {"DigitA", std::nullopt},
        {"PageTouch0", std::nullopt},
        {"", std::nullopt},
    };
    for (const CodeCase& c : cases) EXPECT_EQ(qwertyCharacterAt(c.code), c.qwerty) << c.code;
}

TEST(KeyPositions, OnlyLettersTakeUpperCase) {
    EXPECT_EQ(positionKeystroke('a', false), "a");
    EXPECT_EQ(positionKeystroke('a', true), "A");
    EXPECT_EQ(positionKeystroke('z', true), "Z");
    EXPECT_EQ(positionKeystroke('1', true), "1");
    EXPECT_EQ(positionKeystroke(' ', true), " ");
}

}  // namespace
}  // namespace wendle
