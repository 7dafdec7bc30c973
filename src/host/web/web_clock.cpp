// The page's clock: performance.now(), which the C library's monotonic clock reads too.
#include "host/web/web_clock.h"

#include <cmath>
#include <cstdint>

// The import as emscripten declares it, said not to throw: it is JavaScript that only
// reads a number.
extern "C" __attribute__((nothrow)) double emscripten_get_now(void);

namespace wendle {

namespace {

constexpr double MillisecondsPerSecond = 1000;
constexpr double NanosecondsPerMicrosecond = 1000;
constexpr double MicrosecondsPerMillisecond = 1000;

}  // namespace

// The C library's clock_gettime cuts the milliseconds into 32-bit seconds and
// nanoseconds; these are cut the same way (to the same last bit of the product), so both
// clocks give the same time point.
std::chrono::steady_clock::time_point webClockNow() noexcept {
    const double now = emscripten_get_now();
    const auto seconds = static_cast<std::int32_t>(now / MillisecondsPerSecond);
    const auto nanoseconds = static_cast<std::int32_t>(std::fmod(now, MillisecondsPerSecond) *
                                                       MicrosecondsPerMillisecond * NanosecondsPerMicrosecond);
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::seconds(seconds)) +
        std::chrono::nanoseconds(nanoseconds));
}

}  // namespace wendle
