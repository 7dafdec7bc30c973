// Decimal text to and from floating point, the same in every build: the browser's C++
// library has no floating-point std::from_chars or std::to_chars, so the state file and
// the title picture reader use these instead, with the results those would give.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wendle {

enum class DecimalStatus {
    Ok,
    OutOfRange,  // a finite number that rounds to infinity, or to zero from non-zero digits
    Invalid,     // no number at the start of the text
};

template <typename Number>
struct DecimalRead {
    Number value = 0;      // set only when the status is Ok
    std::size_t used = 0;  // characters taken: the longest prefix that is a number
    DecimalStatus status = DecimalStatus::Invalid;
};

// Reads as std::from_chars with chars_format::general does: an optional minus, then
// digits with an optional point and exponent, or "inf", "infinity", "nan", "nan(...)" in
// any case; no plus sign, no blanks, no hexadecimal. Rounds to nearest.
DecimalRead<float> readFloat(std::string_view text);
DecimalRead<double> readDouble(std::string_view text);

// The shortest decimal that reads back as exactly this float, the nearest to it among
// those of that length (std::to_chars without a format). Finite values only.
std::string shortestDecimal(float value);

}  // namespace wendle
