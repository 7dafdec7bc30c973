// Decimal reading and writing over the C library's correctly rounded conversions.
#include "platform/decimal_text.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <initializer_list>
#include <optional>

namespace wendle {

namespace {

// A float needs at most 9 significant digits to read back.
constexpr int MaxFloatDigits = 9;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return true;
}

// The length of "nan(...)"'s bracket, or 0 when the bracket is not closed properly.
std::size_t nanPayloadLength(std::string_view rest) {
    if (rest.empty() || rest.front() != '(') return 0;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == ')') return i + 1;
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return 0;
    }
    return 0;
}

struct Word {
    bool infinite = false;
    std::size_t length = 0;
};

// "inf", "infinity" or "nan" with its optional bracket, after the sign.
std::optional<Word> readWord(std::string_view text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return std::nullopt;  // most fields
    if (startsWithWord(text, "infinity")) return Word{true, 8};
    if (startsWithWord(text, "inf")) return Word{true, 3};
    if (startsWithWord(text, "nan")) return Word{false, 3 + nanPayloadLength(text.substr(3))};
    return std::nullopt;
}

struct Shape {
    std::size_t length = 0;  // 0: no number
    bool nonZero = false;    // some digit of the significand is not 0
};

// Digits, an optional point and digits (at least one digit in all), and an exponent
// only when it is complete.
Shape numberShape(std::string_view text) {
    Shape shape;
    std::size_t i = 0;
    std::size_t digits = 0;
    auto takeDigits = [&] {
        for (; i < text.size() && isDigit(text[i]); ++i, ++digits) shape.nonZero |= text[i] != '0';
    };
    takeDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        takeDigits();
    }
    if (digits == 0) return Shape{};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) ++j;
            i = j;
        }
    }
    shape.length = i;
    return shape;
}

// A whole number short enough that the type holds it exactly (fewer digits than 2^24's
// for a float, 2^53's for a double) is what the conversion would round it to: reading it
// here spares the title picture's tens of thousands of values the C library's general
// conversion, which the page's build does in slow emulated arithmetic.
template <typename Number>
std::optional<Number> exactWhole(std::string_view digits) {
    if (digits.size() > static_cast<std::size_t>(std::numeric_limits<Number>::digits10)) return std::nullopt;
    unsigned long long whole = 0;
    for (const char c : digits) {
        if (!isDigit(c)) return std::nullopt;
        whole = whole * 10 + static_cast<unsigned long long>(c - '0');
    }
    return static_cast<Number>(whole);
}

float convert(const char* text, float*) { return std::strtof(text, nullptr); }
double convert(const char* text, double*) { return std::strtod(text, nullptr); }

template <typename Number>
DecimalRead<Number> readDecimal(std::string_view text) {
    DecimalRead<Number> read;
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t signLength = negative ? 1 : 0;
    const std::string_view body = text.substr(signLength);
    if (const std::optional<Word> word = readWord(body)) {
        const Number magnitude =
            word->infinite ? std::numeric_limits<Number>::infinity() : std::numeric_limits<Number>::quiet_NaN();
        read.value = negative ? -magnitude : magnitude;
        read.used = signLength + word->length;
        read.status = DecimalStatus::Ok;
        return read;
    }
    const Shape shape = numberShape(body);
    if (shape.length == 0) return read;
    read.used = signLength + shape.length;
    if (const std::optional<Number> whole = exactWhole<Number>(body.substr(0, shape.length))) {
        read.value = negative ? -*whole : *whole;
        read.status = DecimalStatus::Ok;
        return read;
    }
    const std::string number(text.substr(0, read.used));
    const Number value = convert(number.c_str(), static_cast<Number*>(nullptr));
    if (std::isinf(value) || (value == 0 && shape.nonZero)) {
        read.status = DecimalStatus::OutOfRange;
        return read;
    }
    read.value = value;
    read.status = DecimalStatus::Ok;
    return read;
}

struct Candidate {
    std::string text;
    double distance;
};

// The decimals of `digits` significant digits around the value that read back as it:
// the correctly rounded one and its neighbours, since near a power of two the gap below
// a float is half the gap above it.
std::optional<Candidate> nearestOfLength(float value, int digits) {
    std::array<char, 48> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*e", digits - 1, static_cast<double>(value));
    const std::string rounded(buffer.data());
    const std::size_t exponentAt = rounded.find('e');
    const int exponent = std::atoi(rounded.c_str() + exponentAt + 1) - (digits - 1);
    std::string significand;
    for (std::size_t i = 0; i < exponentAt; ++i) {
        if (isDigit(rounded[i])) significand += rounded[i];
    }
    const long long middle = std::atoll(significand.c_str());
    std::optional<Candidate> best;
    // The rounded one first: on a tie in distance it wins, as printf's rounding does.
    for (const long long step : {0LL, -1LL, 1LL}) {
        const long long digitsValue = middle + step;
        if (digitsValue <= 0) continue;
        std::snprintf(buffer.data(), buffer.size(), "%s%llde%d", std::signbit(value) ? "-" : "", digitsValue, exponent);
        if (std::strtof(buffer.data(), nullptr) != value) continue;
        const double distance = std::fabs(std::strtod(buffer.data(), nullptr) - static_cast<double>(value));
        if (!best || distance < best->distance) best = Candidate{buffer.data(), distance};
    }
    return best;
}

}  // namespace

DecimalRead<float> readFloat(std::string_view text) { return readDecimal<float>(text); }
DecimalRead<double> readDouble(std::string_view text) { return readDecimal<double>(text); }

std::string shortestDecimal(float value) {
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    for (int digits = 1; digits < MaxFloatDigits; ++digits) {
        if (std::optional<Candidate> found = nearestOfLength(value, digits)) return found->text;
    }
    std::array<char, 48> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*e", MaxFloatDigits - 1, static_cast<double>(value));
    return buffer.data();
}

}  // namespace wendle
