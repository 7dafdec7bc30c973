// The frame schedule.
#include "host/frame_pacer.h"

namespace wendle {

// Turns a frame rate into a period and hands out deadlines one period apart, while a rate of zero
// or less gives none.
FramePacer::FramePacer(int framesPerSecond) {
    if (framesPerSecond > 0) {
        period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    }
}

std::optional<FramePacer::Clock::time_point> FramePacer::frameEnded(Clock::time_point now) {
    if (!period_) return std::nullopt;
    // At 50 frames a second, a frame ending 5 ms late still gets a deadline 20 ms after the last
    // one.
    if (!next_ || now - *next_ > MaxLag) {
        next_ = now + *period_;
    } else {
        *next_ += *period_;
    }
    return next_;
}

}  // namespace wendle
