// The characters are checked here; the conversion then meets nothing but digits and a
// point. strtod reads them in the C locale, as the program never sets another (and the
// browser build has no from_chars for floating point).
#include "app/strict_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace wendle {

namespace {

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<int> strictWhole(std::string_view text, int low, int high) {
    if (!allDigits(text)) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

std::optional<double> strictSeconds(std::string_view text, double high) {
    const auto point = text.find('.');
    if (!allDigits(text.substr(0, point))) return std::nullopt;
    if (point != std::string_view::npos && !allDigits(text.substr(point + 1))) return std::nullopt;
    const std::string digits(text);
    const double value = std::strtod(digits.c_str(), nullptr);
    if (!std::isfinite(value) || value <= 0 || value > high) return std::nullopt;
    return value;
}

}  // namespace wendle
