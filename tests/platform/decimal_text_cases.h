// Values the decimal conversions get wrong when done carelessly, shared by the native
// suite and the browser build's check so that both builds answer the same.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/decimal_text.h"

namespace wendle::decimal_cases {

struct ReadCase {
    std::string_view text;
    DecimalStatus status;
    std::size_t used;
    std::uint32_t floatBits;  // when Ok
};

// Float bits: sign, exponent and fraction as stored, so that -0 and NaNs compare exactly.
inline constexpr std::uint32_t Infinity = 0x7f800000;
inline constexpr std::uint32_t QuietNan = 0x7fc00000;
inline constexpr std::uint32_t Negative = 0x80000000;

inline constexpr std::array<ReadCase, 36> Reads{{
    {"0.1", DecimalStatus::Ok, 3, 0x3dcccccd},
    {"1e38", DecimalStatus::Ok, 4, 0x7e967699},
    {"-0", DecimalStatus::Ok, 2, Negative},
    {"3.4028235e38", DecimalStatus::Ok, 12, 0x7f7fffff},
    {"3.4028236e38", DecimalStatus::OutOfRange, 12, 0},
    {"-1e39", DecimalStatus::OutOfRange, 5, 0},
    {"1e-40", DecimalStatus::Ok, 5, 0x000116c2},  // subnormal
    {"1.4e-45", DecimalStatus::Ok, 7, 0x00000001},
    {"7.1e-46", DecimalStatus::Ok, 7, 0x00000001},  // just over half the smallest: rounds up
    {"7e-46", DecimalStatus::OutOfRange, 5, 0},     // a tie that rounds to even, to zero
    {"1e-400", DecimalStatus::OutOfRange, 6, 0},
    {"0e999", DecimalStatus::Ok, 5, 0},
    {"1.17549435e-38", DecimalStatus::Ok, 14, 0x00800000},
    {"10.0029955", DecimalStatus::Ok, 10, 0x41200c45},  // nine digits
    {"00012", DecimalStatus::Ok, 5, 0x41400000},
    {".5", DecimalStatus::Ok, 2, 0x3f000000},
    {"1.", DecimalStatus::Ok, 2, 0x3f800000},
    {"1e", DecimalStatus::Ok, 1, 0x3f800000},  // an unfinished exponent is not taken
    {"2.5e+3x", DecimalStatus::Ok, 6, 0x451c4000},
    {"1,5", DecimalStatus::Ok, 1, 0x3f800000},
    {"0x10", DecimalStatus::Ok, 1, 0},  // no hexadecimal
    {".", DecimalStatus::Invalid, 0, 0},
    {"-", DecimalStatus::Invalid, 0, 0},
    {"+1", DecimalStatus::Invalid, 0, 0},
    {"e5", DecimalStatus::Invalid, 0, 0},
    {"-INF", DecimalStatus::Ok, 4, Negative | Infinity},
    {"infinit", DecimalStatus::Ok, 3, Infinity},
    {"infinity", DecimalStatus::Ok, 8, Infinity},
    {"nan(abc)", DecimalStatus::Ok, 8, QuietNan},
    {"nan(", DecimalStatus::Ok, 3, QuietNan},
    // Whole numbers, read exactly up to six digits and by the general conversion beyond.
    {"176", DecimalStatus::Ok, 3, 0x43300000},
    {"-370", DecimalStatus::Ok, 4, 0xc3b90000},
    {"12x", DecimalStatus::Ok, 2, 0x41400000},
    {"999999", DecimalStatus::Ok, 6, 0x497423f0},
    {"9999999", DecimalStatus::Ok, 7, 0x4b18967f},
    {"16777217", DecimalStatus::Ok, 8, 0x4b800000},  // a tie, to the even float below
}};

struct ShortestCase {
    std::uint32_t floatBits;
    std::string_view text;  // the shortest decimal, as a number (the notation may differ)
};

inline constexpr std::array<ShortestCase, 17> Shortest{{
    {0x3dcccccd, "0.1"},
    {0x7e967699, "1e38"},
    {Negative, "-0"},
    {0x00000001, "1e-45"},  // the smallest subnormal
    {0x00000003, "4e-45"},
    {0x003671f7, "5e-39"},
    {0x00800000, "1.1754944e-38"},
    {0x7f7fffff, "3.4028235e38"},
    {0x3eaaaaab, "0.33333334"},
    {0x47f12065, "123456.79"},
    {0x3c23d709, "0.009999999"},
    {0x95ae3cd2, "-7.0374e-26"},
    {0x41200c45, "10.0029955"},  // nine digits
    {0x4120cb17, "10.0495825"},
    // Powers of two, where the gap below is half the gap above: the correctly rounded
    // 8 digits do not read back, but the 8-digit neighbour above does.
    {0x0f800000, "1.2621775e-29"},  // 2^-96
    {0x6b000000, "1.5474251e26"},   // 2^87
    {0x6c800000, "1.2379401e27"},   // 2^90
}};

}  // namespace wendle::decimal_cases
