// The frame schedule.
#include "host/frame_pacer.h"

namespace wendle {

// Turns a frame rate and a speed into a period, then hands out due times one period apart: 50
// frames a second at 50 percent give 40 ms. A zero or negative argument leaves frames unpaced.
FramePacer::FramePacer(int framesPerSecond, int speedPercent) {
    if (framesPerSecond > 0 && speedPercent > 0) {
        const double seconds = static_cast<double>(FullSpeedPercent) / (framesPerSecond * speedPercent);
        period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
}

std::optional<FramePacer::Clock::time_point> FramePacer::frameEnded(Clock::time_point now) {
    if (!period_) return std::nullopt;
    if (!next_ || now - *next_ > MaxLag) {
        next_ = now + *period_;
    } else {
        *next_ += *period_;
    }
    return next_;
}

}  // namespace wendle
