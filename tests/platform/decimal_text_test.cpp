// Decimal reading and shortest writing: the shared table, then agreement with the
// standard library's own conversions where this build has them.
#include "platform/decimal_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/decimal_text_cases.h"

namespace wendle {
namespace {

// Comparing stored bits tells -0 from 0 and lets a NaN match itself, which == on floats cannot do.
std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST(DecimalText, ReadsTheTableOfHardCases) {
    for (const decimal_cases::ReadCase& c : decimal_cases::Reads) {
        const DecimalRead<float> read = readFloat(c.text);
        EXPECT_EQ(read.status, c.status) << c.text;
        EXPECT_EQ(read.used, c.used) << c.text;
        // For Invalid and OutOfRange rows the table's bits are only a filler 0, so the value is
        // compared for Ok alone.
        if (c.status == DecimalStatus::Ok) {
            EXPECT_EQ(bitsOf(read.value), c.floatBits) << c.text;
        }
    }
}

TEST(DecimalText, WritesTheShortestOfTheTable) {
    for (const decimal_cases::ShortestCase& c : decimal_cases::Shortest) {
        const float value = std::bit_cast<float>(c.floatBits);
        const std::string text = shortestDecimal(value);
        // Notations may differ, so both texts are compared as doubles, which still tells apart two
        // decimals that read back as the same float.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(std::string(c.text).c_str(), nullptr)) << text;
        // -0 equals 0 in the comparison above, so the sign needs its own check.
        EXPECT_EQ(std::signbit(std::strtod(text.c_str(), nullptr)), std::signbit(value)) << text;
        EXPECT_EQ(bitsOf(std::strtof(text.c_str(), nullptr)), c.floatBits) << text;
    }
}

// Every whole number the reader takes without the general conversion, and the lengths
// around that bound, with signs and leading zeros: the conversion's own answer.
TEST(DecimalText, ReadsWholeNumbersAsTheConversionDoes) {
    constexpr int Shortcut = 1000000;  // the six digits read directly
    std::mt19937 random(20270103);
    for (int i = 0; i < Shortcut + 100000; ++i) {
        const unsigned long long whole = i < Shortcut ? i : random() % 100000000000000000ULL;
        for (const char* shape : {"%llu", "-%llu", "%07llu", "%016llu"}) {
            char text[32];
            std::snprintf(text, sizeof text, shape, whole);
            ASSERT_EQ(bitsOf(readFloat(text).value), bitsOf(std::strtof(text, nullptr))) << text;
            ASSERT_EQ(readDouble(text).value, std::strtod(text, nullptr)) << text;
            ASSERT_EQ(std::signbit(readDouble(text).value), std::signbit(std::strtod(text, nullptr))) << text;
        }
    }
}

// Random bit patterns, every finite one: the same decimal value as std::to_chars, and the
// same reading as std::from_chars of texts of every length.
TEST(DecimalText, AgreesWithTheStandardConversions) {
    // The fixed seed makes a failing sample come back on the next run.
    std::mt19937 random(20261221);
    constexpr int Samples = 100000;
    for (int i = 0; i < Samples; ++i) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(value)) continue;
        // One byte stays free for the terminator, which std::to_chars does not write.
        char expected[64];
        *std::to_chars(expected, expected + sizeof expected - 1, value, std::chars_format::scientific).ptr = '\0';
        const std::string mine = shortestDecimal(value);
        ASSERT_EQ(std::strtod(mine.c_str(), nullptr), std::strtod(expected, nullptr)) << expected << " " << mine;

        char text[64];
        // One to twelve digits give short, inexact texts too. The largest float at four digits is
        // 3.403e+38, which is out of range, so failures are compared as well.
        std::snprintf(text, sizeof text, "%.*g", static_cast<int>(random() % 12) + 1, static_cast<double>(value));
        const std::string_view field(text);
        float standard = 0;
        const auto [end, error] =
            std::from_chars(field.data(), field.data() + field.size(), standard, std::chars_format::general);
        const DecimalRead<float> read = readFloat(field);
        ASSERT_EQ(read.used, static_cast<std::size_t>(end - field.data())) << text;
        ASSERT_EQ(read.status == DecimalStatus::Ok, error == std::errc{}) << text;
        // On an error std::from_chars leaves its result untouched, so there is no value to
        // compare.
        if (error == std::errc{}) {
            ASSERT_EQ(bitsOf(read.value), bitsOf(standard)) << text;
        }

        // These texts all fit a double's range, so the value is compared without a status.
        double wide = 0;
        std::from_chars(field.data(), field.data() + field.size(), wide);
        ASSERT_EQ(readDouble(field).value, wide) << text;
    }
}

}  // namespace
}  // namespace wendle
