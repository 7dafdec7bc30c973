// Share codes checked against what lies outside this code: the published check values of
// CRC-32 and of base64url, and links shared before, which must read the same for ever.
// A round trip cannot see a change made to the writer and the reader together; these can.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "levels/level_catalogue.h"
#include "share/base64url.h"
#include "share/share_checksum.h"
#include "share/share_code.h"
#include "share/share_link.h"
#include "share/shared_level_file.h"
#include "support/file_bytes.h"

namespace wendle {
namespace {

TEST(ShareChecksum, IsTheStandardCrc32) {
    // The check values every CRC-32 implementation publishes.
    EXPECT_EQ(crc32Of("123456789"), 0xcbf43926u);
    EXPECT_EQ(crc32Of(""), 0x00000000u);
    EXPECT_EQ(crc32Of("The quick brown fox jumps over the lazy dog"), 0x414fa339u);
}

TEST(Base64Url, MatchesTheStandardsVectors) {
    // RFC 4648, section 10, without the padding, and the two characters section 5 swaps in.
    const std::vector<std::pair<std::string, std::string>> vectors{
        {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
        {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "-_8"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64UrlText(bytes), text) << text;
        EXPECT_EQ(base64UrlBytes(text), bytes) << text;
    }
}

std::vector<std::string> linksSharedBefore() {
    std::ifstream in(std::string(WENDLE_FIXTURES) + "/share/links_shared_before.txt");
    std::vector<std::string> links;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) links.push_back(line);
    return links;
}

SharedCells shippedCells(int shownLevel) {
    std::string name(levelFileName(static_cast<float>(shownLevel - 1)));
    name = name.substr(name.rfind('\\') + 1);
    return sharedCellsOfLevelFile(testing::fileBytes(std::string(WENDLE_SOURCE_DATA) + "/old/" + name));
}

TEST(ShareCode, LinksSharedBeforeStillReadAsTheirLevels) {
    // Links of levels 1, 6 and 22 with their proofs, as the program printed them.
    const std::vector<int> levels{1, 6, 22};
    const std::vector<std::string> links = linksSharedBefore();
    ASSERT_EQ(links.size(), levels.size());
    for (std::size_t index = 0; index < links.size(); ++index) {
        const std::string code = shareCodeInText(links[index]);
        const SharedLevel level = readShareCode(code);
        EXPECT_EQ(level.level, levels[index]) << code;
        EXPECT_EQ(level.cells, shippedCells(levels[index])) << code;
        EXPECT_TRUE(level.proof.has_value()) << code;
        EXPECT_EQ(shareCodeOf(level), code) << "the writer no longer writes what it wrote before";
    }
}

}  // namespace
}  // namespace wendle
