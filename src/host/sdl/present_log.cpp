// The present log: appended to and flushed a line at a time, so a test reads it while the
// window runs.
#include "host/sdl/present_log.h"

#include <cstdlib>

namespace wendle {

PresentLog::PresentLog() {
    const char* path = std::getenv("WENDLE_PRESENT_LOG");  // NOLINT(concurrency-mt-unsafe): read before any thread
    if (path != nullptr && *path != '\0') file_.reset(std::fopen(path, "a"));
}

void PresentLog::presented() {
    if (!file_) return;
    std::fprintf(file_.get(), "present %lu\n", ++count_);
    std::fflush(file_.get());
}

}  // namespace wendle
