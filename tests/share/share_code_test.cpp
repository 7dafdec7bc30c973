// Share codes: what goes in comes out byte for byte, and every damaged or foreign text is
// refused with a message that says why.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level_catalogue.h"
#include "share/base64url.h"
#include "share/share_code.h"
#include "share/share_link.h"
#include "share/shared_level_file.h"
#include "support/file_bytes.h"

namespace wendle {
namespace {

using testing::fileBytes;
using Kind = DemoStep::Kind;

// Tests share codes layer by layer: demo steps to proof bytes and back, whole levels to code text
// and back, codes inside links, and the level files that cells come from. Small builders supply
// the steps, the cells and one level with a proof, and refusalOf turns a refusal into its text so
// that tests can look at why a code failed. Bad inputs are made by altering a good code, or by
// passing a bad payload to shareCodeOfPayload when the refusal must come from the contents and not
// from the checksum.
DemoStep key(std::string keystroke, std::uint64_t count = 1) { return {Kind::Key, std::move(keystroke), count}; }
DemoStep gap(std::uint64_t count) { return {Kind::Empty, {}, count}; }
DemoStep shift(std::uint64_t count = 1) { return {Kind::Shift, {}, count}; }

SharedCells patternCells() {
    SharedCells cells{};
    // Runs through '0' to '5' again and again, so cell 7 holds '1'; '6' stays out because it is
    // the end code of a level file.
    for (std::size_t index = 0; index < cells.size(); ++index) cells[index] = static_cast<char>('0' + index % 6);
    return cells;
}

// The braces in std::string{'\0', 72} make a two-character key, a zero and then the character 72.
// Parentheses would mean a count of zero and give an empty string.
SharedLevel provenLevel() {
    return SharedLevel{7, patternCells(),
                       std::vector<DemoStep>{key("1", 2), key("n"), gap(850), key("p", 12), gap(6),
                                             key(std::string{'\0', 72}), shift(), key("\x1b")}};
}

// The message of the refusal, or "accepted".
std::string refusalOf(std::string_view code) {
    try {
        // The level read is dropped, since only the throw matters here. An exception of another
        // type is not caught and fails the calling test.
        readShareCode(code);
    } catch (const ShareCodeError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(ShareProof, StepsOfEveryShapeComeBackAsTheyWent) {
    // The counts sit on edges: 127 is the largest that seven bits hold and 128 the first to need
    // more, while 1'000'000'000'000 is the largest count accepted, as the next test refuses one
    // more.
    const std::vector<std::vector<DemoStep>> cases{
        {},
        {gap(1)},
        {gap(1'000'000'000'000ULL), key("a")},
        {key("a"), gap(127), key("b"), gap(128), key("c", 2)},
        {shift(3), key("<"), key("#"), key("."), key("*"), key(" ")},
        {key(std::string{'\0', 59}), key(std::string{'\0', 68}), key("\r"), key("\t"), key("\b")},
    };
    for (const std::vector<DemoStep>& steps : cases) {
        std::string bytes;
        appendProofBytes(bytes, steps);
        EXPECT_EQ(readProofBytes(bytes), steps) << bytes.size() << " bytes";
    }
}

TEST(ShareProof, RefusesStepsAProofCannotCarry) {
    // Neighbouring steps of the same kind and key must already be joined into one with the summed
    // count, so two steps of "a" have to arrive as key("a", 2).
    const std::vector<std::vector<DemoStep>> cases{
        {key("a"), key("a")},         // not joined
        {key("a"), gap(1), gap(1)},   // not joined
        {key("a", 0)},                // no polls
        {gap(1'000'000'000'001ULL)},  // beyond any demo
        {key(std::string{'\0', 1})},  // a key no demo names
        {key("\x7f")},
    };
    for (const std::vector<DemoStep>& steps : cases) {
        std::string bytes;
        EXPECT_THROW(appendProofBytes(bytes, steps), std::invalid_argument);
    }
}

TEST(ShareProof, RefusesBytesItNeverWrites) {
    // The lengths are given because a zero byte would otherwise end the string. The split literal
    // keeps "\x00" from taking the following 'a' as another hex digit. In 0xe1 the high bit added
    // to 'a' (0x61) announces a repeat count, which a single press must not use. The last count,
    // read in seven-bit groups with the lowest first, is 2^43 - 1, far above the limit of 10^12.
    const std::vector<std::string> cases{
        std::string("a\x80", 2),         // a number cut short
        std::string("a\x80\x00", 3),     // a number in a longer form than needed
        std::string("\xe1\x01\x00", 3),  // 'a' repeated once
        std::string("a\x00"
                    "a\x00",
                    4),                                   // one key run split in two
        std::string("a\x00\x00\x05", 4),                  // a leading gap after a key
        std::string("\x00\x00", 2),                       // an empty leading gap
        std::string("\x7f\x00", 2),                       // an unknown key
        std::string("a\xff\xff\xff\xff\xff\xff\x01", 8),  // a count beyond any demo
    };
    for (const std::string& bytes : cases) EXPECT_THROW(readProofBytes(bytes), std::invalid_argument) << bytes;
}

TEST(ShareCode, LevelCellsAndProofComeBackExactly) {
    for (const SharedLevel& level : {provenLevel(), SharedLevel{1, patternCells(), std::nullopt},
                                     SharedLevel{LevelCount, SharedCells{}, std::nullopt}}) {
        SharedLevel zeros = level;
        // SharedCells{} holds zero bytes, which are not the character '0' that stands for an empty
        // cell, so that grid is filled before use. The pattern cells start with '0' and stay as
        // they are.
        if (zeros.cells[0] == '\0') zeros.cells.fill('0');
        const std::string code = shareCodeOf(zeros);
        EXPECT_EQ(readShareCode(code), zeros);
        EXPECT_EQ(code.substr(0, 3), "W1.");
        // The check starts after the prefix because its '.' is not a base64url character.
        for (const char c : code.substr(3)) EXPECT_TRUE(isBase64UrlCharacter(c)) << code;
    }
}

TEST(ShareCode, EveryChangedCharacterIsRefused) {
    const std::string code = shareCodeOf(provenLevel());
    for (std::size_t at = 0; at < code.size(); ++at) {
        for (const char replacement : {'A', 'z', '-', '0', '.', '%'}) {
            // Putting back the same character leaves the good code, which is rightly accepted.
            if (code[at] == replacement) continue;
            std::string changed = code;
            changed[at] = replacement;
            EXPECT_NE(refusalOf(changed), "accepted") << "character " << at << " as " << replacement;
        }
    }
}

TEST(ShareCode, EveryCutIsRefused) {
    const std::string code = shareCodeOf(provenLevel());
    // Goes from the empty text to one character short; the line after the loop covers one
    // character too many.
    for (std::size_t length = 0; length < code.size(); ++length)
        EXPECT_NE(refusalOf(code.substr(0, length)), "accepted") << "cut to " << length;
    EXPECT_NE(refusalOf(code + "A"), "accepted");
}

struct Refusal {
    const char* name;
    std::string text;
    std::string message;  // a part of the message
};

// One level byte, then 120 cells of three bits each: 360 bits, or 45 bytes. The first cell sits in
// the top bits of payload[1], so 0xc0 gives it binary 110, which is 6 and no tile. Anything
// appended after these 46 bytes is read as the proof.
std::string cellsPayload(int level, char firstCellBits = 0) {
    std::string payload(1, static_cast<char>(level));
    payload += std::string(45, '\0');
    payload[1] = firstCellBits;
    return payload;
}

TEST(ShareCode, RefusalsSayWhy) {
    const std::string good = shareCodeOf(SharedLevel{3, patternCells(), std::nullopt});
    // Positions in messages count from 1, so the '%' at index 10 is reported as character 11. The
    // mistyped case picks 'B' or 'C' so that the character at index 8 really changes. The last
    // text is three characters over the limit, because the prefix comes on top of
    // MaxShareCodeLength.
    const std::vector<Refusal> cases{
        {"empty", "", "empty"},
        {"foreign", "hello, this is a letter", "not a share code"},
        {"web address", "https://www.example.org/page", "not a share code"},
        {"newer version", "W2." + good.substr(3), "version 2"},
        {"stray character", good.substr(0, 10) + "%" + good.substr(11), "character 11"},
        {"cut short", good.substr(0, good.size() - 5), "cut short"},
        {"mistyped", good.substr(0, 8) + (good[8] == 'B' ? 'C' : 'B') + good.substr(9), "checksum"},
        {"level 0", shareCodeOfPayload(cellsPayload(0)), "level 0"},
        {"level 23", shareCodeOfPayload(cellsPayload(23)), "level 23"},
        {"cell not a tile", shareCodeOfPayload(cellsPayload(1, static_cast<char>(0xc0))), "cell 1 (column 1, row 1)"},
        {"damaged proof", shareCodeOfPayload(cellsPayload(1) + "a\x80"), "proof is damaged"},
        {"too long", "W1." + std::string(MaxShareCodeLength, 'A'), "longer than"},
    };
    for (const Refusal& refusal : cases) {
        const std::string message = refusalOf(refusal.text);
        EXPECT_NE(message.find(refusal.message), std::string::npos) << refusal.name << ": " << message;
        // Position 0 means the message begins with this prefix, so a code that was wrongly
        // accepted fails here as well.
        EXPECT_EQ(message.find("share code refused: "), 0u) << refusal.name << ": " << message;
    }
}

TEST(ShareLink, CarriesTheCodeAndGivesItBack) {
    const std::string code = shareCodeOf(provenLevel());
    EXPECT_EQ(shareLinkOf(DefaultShareBase, code), std::string(DefaultShareBase) + "?level=" + code);
    // A base that already has a query gets the code after '&' instead of '?'.
    EXPECT_EQ(shareLinkOf("https://example.org/play?mute=1", "C"), "https://example.org/play?mute=1&level=C");
    // The code is found between other parameters and before a '#' part, and blanks around a bare
    // code are dropped. A link without a level parameter comes back unchanged.
    const std::vector<std::pair<std::string, std::string>> cases{
        {code, code},
        {"  " + code + "\n", code},
        {shareLinkOf(DefaultShareBase, code), code},
        {"https://example.org/?mute=1&level=" + code + "&fps=0#top", code},
        {"https://example.org/?mute=1", "https://example.org/?mute=1"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(shareCodeInText(text), expected) << text;
}

TEST(SharedLevelFile, EveryShippedLevelFileIsItsCellsInTheEditorsForm) {
    for (int level = 0; level < LevelCount; ++level) {
        std::string name(levelFileName(static_cast<float>(level)));
        // Keeps what follows the last backslash. Without one, rfind gives npos, and adding 1 wraps
        // to 0, which keeps the whole name.
        name = name.substr(name.rfind('\\') + 1);
        const std::string bytes = fileBytes(std::string(WENDLE_SOURCE_DATA) + "/old/" + name);
        EXPECT_EQ(levelFileOfSharedCells(sharedCellsOfLevelFile(bytes)), bytes) << name;
    }
}

TEST(SharedLevelFile, ItemsThatAreNoTileBecomeEmptyAndOtherCountsAreRefused) {
    std::string text;
    // Makes 120 lines with the sixth one no tile, and leaves out the end code so that each check
    // below can add its own ending.
    for (int index = 0; index < SharedCellCount; ++index) text += index == 5 ? "x\r\n" : "3\r\n";
    SharedCells expected;
    expected.fill('3');
    expected[5] = '0';
    EXPECT_EQ(sharedCellsOfLevelFile(text + "6\r\n"), expected);
    EXPECT_THROW(sharedCellsOfLevelFile(text), std::runtime_error);                 // no end code
    EXPECT_THROW(sharedCellsOfLevelFile(text + "1\r\n6\r\n"), std::runtime_error);  // 121 cells
    EXPECT_THROW(sharedCellsOfLevelFile("1\r\n6\r\n"), std::runtime_error);
}

}  // namespace
}  // namespace wendle
