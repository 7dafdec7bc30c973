// The steady clock as the page's host reads it, many times a poll.
#pragma once

#include <chrono>

namespace wendle {

// The same reading as std::chrono::steady_clock::now(), from the same source and rounded
// the same way, so the two mix freely; but one that cannot throw: the standard one may
// throw when the system refuses the time, and the build sends every call that may
// throw through a stub in JavaScript, which costs more than the reading itself.
std::chrono::steady_clock::time_point webClockNow() noexcept;

}  // namespace wendle
