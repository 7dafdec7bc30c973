// The decimal conversions' table of hard cases, run in the browser build (under Node):
// the same answers as the native suite checks. Prints each wrong case; exits 1 on any.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/decimal_text_cases.h"

namespace {

int failures = 0;

// This C++ library has no std::bit_cast.
std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOf(std::uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void fail(const std::string& what) {
    std::printf("wrong: %s\n", what.c_str());
    ++failures;
}

}  // namespace

int main() {
    using namespace wendle;
    for (const decimal_cases::ReadCase& c : decimal_cases::Reads) {
        const DecimalRead<float> read = readFloat(c.text);
        const bool right = read.status == c.status && read.used == c.used &&
                           (c.status != DecimalStatus::Ok || bitsOf(read.value) == c.floatBits);
        if (!right) fail("reading " + std::string(c.text));
    }
    for (const decimal_cases::ShortestCase& c : decimal_cases::Shortest) {
        const std::string text = shortestDecimal(floatOf(c.floatBits));
        const bool right = std::strtod(text.c_str(), nullptr) == std::strtod(std::string(c.text).c_str(), nullptr) &&
                           bitsOf(std::strtof(text.c_str(), nullptr)) == c.floatBits;
        if (!right) fail("writing " + std::string(c.text) + " as " + text);
    }
    std::printf("%d wrong\n", failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
