// The present log: appended to and flushed a line at a time, so a test reads it while the
// window runs.
#include "host/sdl/present_log.h"

#include <chrono>
#include <cstdlib>

namespace wendle {

PresentLog::PresentLog() {
    const char* path = std::getenv("WENDLE_PRESENT_LOG");  // NOLINT(concurrency-mt-unsafe): read before any thread
    if (path != nullptr && *path != '\0') file_.reset(std::fopen(path, "a"));
}

void PresentLog::presented() {
    if (!file_) return;
    // The steady clock is the system's monotonic one, which a latency benchmark reads too.
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
    std::fprintf(file_.get(), "present %lu %lld\n", ++count_, static_cast<long long>(micros.count()));
    std::fflush(file_.get());
}

}  // namespace wendle
