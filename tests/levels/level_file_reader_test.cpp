// The item rules of level files, as a table of inputs and the items they read as.
#include "levels/level_file_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wendle {
namespace {

using namespace std::string_literals;

// The bytes are a std::string because some cases contain NULs, which a plain C string would end
// at.
struct ReaderCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> items;  // every item up to the end of the file
};

// Collects items until the reader returns no value. An empty item is still a value, so blank lines
// don't end the loop.
std::vector<std::string> readAll(const std::string& bytes) {
    ByteViewBuffer buffer(bytes);
    LevelFileReader reader(buffer);
    std::vector<std::string> items;
    while (auto item = reader.nextItem()) items.push_back(*item);
    return items;
}

// A carriage return ends an item and takes one line feed with it. A line feed elsewhere is
// dropped, along with a carriage return right behind it: in 1 LF CR CR LF 2 the first CR vanishes
// and the second ends the item, giving 1 and 2. Some literals are split because an escape would
// swallow the digit after it: \x1a followed by 2 would read as one longer hex number, and \0
// followed by 2 as octal 2.
const std::vector<ReaderCase> ReaderCases{
    {"one code per line", "3\r\n4\r\n", {"3", "4"}},
    {"leading spaces are skipped", "   3\r\n", {"3"}},
    {"trailing spaces are removed", "3   \r\n", {"3"}},
    {"quoted code", "\"3\"\r\n", {"3"}},
    {"quoted item keeps commas and line ends", "\"3,4\r\n5\"\r\n6\r\n", {"3,4\r\n5", "6"}},
    {"quoted item keeps its spaces", "\" 3 \"\r\n", {" 3 "}},
    {"spaces and comma after the closing quote", "\"3\"  ,4\r\n", {"3", "4"}},
    {"text after the closing quote starts the next item", "\"3\"x\r\n", {"3", "x"}},
    {"leading zero stays", "03\r\n", {"03"}},
    {"letters stay", "3a\r\n", {"3a"}},
    {"comma separated line", "1,1,2\r\n", {"1", "1", "2"}},
    {"blank line is an empty item", "1\r\n\r\n2\r\n", {"1", "", "2"}},
    {"comma before a line end leaves an empty item", "1,\r\n", {"1", ""}},
    {"line feeds alone run codes together", "1\n2\n", {"12"}},
    {"line feed at the start of an item is dropped", "\n1\r\n", {"1"}},
    {"carriage return after dropped line feeds is dropped", "1\n\r2\r\n", {"12"}},
    {"a second carriage return ends the item", "1\n\r\r\n2\r\n", {"1", "2"}},
    {"carriage return alone ends an item", "1\r2", {"1", "2"}},
    {"only one line feed follows a line end", "1\r\n\n2\r\n", {"1", "2"}},
    {"NULs are dropped",
     "1\0\r\n\0"s
     "2\r\n",
     {"1", "2"}},
    {"NULs are dropped inside quotes", "\"3\0\"\r\n"s, {"3"}},
    {"Ctrl-Z ends the file",
     "1\r\n\x1a"
     "2\r\n",
     {"1"}},
    {"Ctrl-Z inside an item ends it and the file",
     "12\x1a"
     "3\r\n",
     {"12"}},
    {"leading tabs are removed", "\t\t3\r\n", {"3"}},
    {"trailing tabs stay", "3\t\r\n", {"3\t"}},
    {"spaces inside an item stay", "1 2\r\n", {"1 2"}},
    {"unclosed quote runs to the end", "\"3,4", {"3,4"}},
    {"item without a line end at the end", "1\r\n6", {"1", "6"}},
    {"only spaces left is the end", "1\r\n    ", {"1"}},
    {"empty file", "", {}},
};

TEST(LevelFileReader, ReadsItemsByEveryRule) {
    for (const ReaderCase& c : ReaderCases) {
        EXPECT_EQ(readAll(c.bytes), c.items) << c.name;
    }
}

// Reaching the end is a lasting state: later calls give no value again instead of failing.
TEST(LevelFileReader, ReportsTheEndAgainAndAgain) {
    ByteViewBuffer buffer("6\r\n");
    LevelFileReader reader(buffer);
    EXPECT_EQ(reader.nextItem(), "6");
    EXPECT_EQ(reader.nextItem(), std::nullopt);
    EXPECT_EQ(reader.nextItem(), std::nullopt);
}

TEST(LevelFileReader, NeverReadsPastTheItemItHandsOut) {
    // What follows the end code may be anything: the reader stops where it was asked to.
    const std::string bytes = "6\r\n\"unclosed";
    ByteViewBuffer buffer(bytes);
    LevelFileReader reader(buffer);
    EXPECT_EQ(reader.nextItem(), "6");
    // The item and its line end take 3 of the 12 bytes, so 9 must remain, starting with the quote.
    // Looking ahead for the next item would run through the unclosed quote to the end of the
    // buffer.
    EXPECT_EQ(buffer.in_avail(), static_cast<std::streamsize>(bytes.size() - 3));
}

TEST(LevelFileReader, CutsEndlessItemsWithoutLosingTheirEnd) {
    const std::string endless(100000, 'x');
    // The x run is cut at the limit, but its surplus must still be consumed up to the comma, or it
    // would turn up as further items. The spaces behind the 3 test the same for padding longer
    // than an item may be.
    const auto items = readAll(endless + ",3" + std::string(100000, ' ') + "\r\n6\r\n");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], std::string(LevelFileReader::MaxItemLength, 'x'));
    EXPECT_EQ(items[1], "3");  // trailing spaces are removed however many there are
    EXPECT_EQ(items[2], "6");
}

TEST(LevelFileReader, ReadsEveryByteValueWithoutFailing) {
    std::string bytes;
    for (int round = 0; round < 4; ++round) {
        // As 37 is odd, value * 37 modulo 256 takes each byte value once per round, in scattered
        // order: 0, 37, 74 and so on. Each round shifts the sequence by one.
        for (int value = 0; value < 256; ++value) bytes += static_cast<char>((value * 37 + round) & 0xFF);
    }
    const auto items = readAll(bytes);
    for (const std::string& item : items) EXPECT_LE(item.size(), LevelFileReader::MaxItemLength);
}

}  // namespace
}  // namespace wendle
