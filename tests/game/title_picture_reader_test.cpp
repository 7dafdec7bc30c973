// Field splitting and number reading of the title picture reader.
#include "game/title_picture_reader.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/program_end.h"

namespace wendle {
namespace {

// Every value before the end of the input; the end must come as the fatal error.
std::vector<float> readAll(const std::string& text) {
    TitlePictureReader reader(text, "reading test.PED");
    std::vector<float> values;
    // The loop has no other way out than the catch below: a reader that never reported the end
    // would hang the test, and an exception of another type passes through and fails it.
    for (;;) {
        try {
            values.push_back(reader.next());
        } catch (const FatalError& error) {
            // Checked here, so every test that reads through this function also checks how the end
            // is reported. These are EXPECT, since ASSERT cannot be used in a function that
            // returns a value.
            EXPECT_EQ(error.message(), "Input past end of file");
            EXPECT_EQ(error.where(), "reading test.PED");
            return values;
        }
    }
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct SeparatorCase {
    const char* name;
    std::string text;
    std::vector<float> values;
};

class Separators : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(Separators, SplitFieldsAsTheGameReadsThem) { EXPECT_EQ(readAll(GetParam().text), GetParam().values); }

// Blanks around a comma belong to it, so "1 , 2" is two fields, but a second comma makes an empty
// field that reads as 0: "1,,2" gives 1, 0, 2. The Ctrl-Z text is two literals because in one the
// 7 would be taken as a further digit of the \x1a escape.
INSTANTIATE_TEST_SUITE_P(
    TitlePictureReader, Separators,
    ::testing::Values(SeparatorCase{"blank", "1 2", {1, 2}}, SeparatorCase{"blanks", "  1    2  ", {1, 2}},
                      SeparatorCase{"tab", "1\t2", {1, 2}}, SeparatorCase{"comma", "1,2", {1, 2}},
                      SeparatorCase{"blanksAroundComma", "1 , 2", {1, 2}},
                      SeparatorCase{"carriageReturn", "1\r2", {1, 2}}, SeparatorCase{"crlf", "1\r\n2\r\n", {1, 2}},
                      SeparatorCase{"lineFeed", "1\n2\n", {1, 2}}, SeparatorCase{"commaThenCrlf", "1,\r\n2", {1, 2}},
                      SeparatorCase{"emptyLinesAreNoFields", "1\r\n\r\n\n\r2", {1, 2}},
                      SeparatorCase{"emptyFieldBetweenCommas", "1,,2", {1, 0, 2}},
                      SeparatorCase{"leadingComma", ",5", {0, 5}},
                      SeparatorCase{"ctrlZEndsTheFile",
                                    "5,6\x1a"
                                    "7,8",
                                    {5, 6}},
                      SeparatorCase{"lastFieldWithoutLineEnd", "7", {7}},
                      SeparatorCase{"onlySeparators", " \r\n \n ", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FieldCase {
    const char* text;
    float value;
};

TEST(TitlePictureReader, ReadsFieldsAsSinglePrecisionNumbers) {
    // A field counts as a whole: "12abc" is 0, not 12. "1e-50" is too small for a float and also
    // gives 0.
    const FieldCase cases[] = {
        {"369.4", 369.4f}, {"-0.4", -0.4f}, {"255.5", 255.5f}, {"0.1", 0.1f}, {"+7", 7},        {"1e2", 100},
        {"1E2", 100},      {".5", 0.5f},    {"5.", 5},         {"888", 888},  {"abc", 0},       {"12abc", 0},
        {"--1", 0},        {"+", 0},        {"1e-50", 0},      {"inf", 0},    {"-Infinity", 0}, {"nan", 0},
    };
    for (const FieldCase& c : cases) EXPECT_EQ(parsePictureField(c.text), c.value) << c.text;
}

TEST(TitlePictureReader, NumbersBeyondSinglePrecisionAreInfinite) {
    EXPECT_EQ(parsePictureField("1e50"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(parsePictureField("-1e50"), -std::numeric_limits<float>::infinity());
    // 1e50 still fits a double, but 1e999 and the 400 nines overflow that too.
    EXPECT_EQ(parsePictureField("1e999"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(parsePictureField(std::string(400, '9')), std::numeric_limits<float>::infinity());
}

TEST(TitlePictureReader, EmptyInputEndsAtOnce) { EXPECT_TRUE(readAll("").empty()); }

TEST(TitlePictureReader, ReadsOneFieldAtATime) {
    // A field is read only when asked for: what follows the end marker is never judged.
    TitlePictureReader reader(std::string_view("1,999,never"), "x");
    EXPECT_EQ(reader.next(), 1);
    EXPECT_EQ(reader.next(), 999);
    // A word reads as 0 without an error, so only the fourth call, with all three fields used up,
    // throws.
    EXPECT_EQ(reader.next(), 0);
    EXPECT_THROW(reader.next(), FatalError);
}

}  // namespace
}  // namespace wendle
