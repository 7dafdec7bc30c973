// Numbers typed by people or written in files, read one way only: decimal digits (and
// for seconds one decimal point), nothing before or after them, in range. No sign, no
// spaces, no "0x", no exponent, no "inf" or "nan": what reads oddly is refused, not guessed.
// The page reads its address's numbers by the same rules (web/page/parameters.js).
#pragma once

#include <optional>
#include <string_view>

namespace wendle {

// A whole number from low to high, written as decimal digits alone.
std::optional<int> strictWhole(std::string_view text, int low, int high);

// A number of seconds above zero and at most `high`: digits, and optionally a point and
// more digits ("3", "0.5").
std::optional<double> strictSeconds(std::string_view text, double high);

}  // namespace wendle
