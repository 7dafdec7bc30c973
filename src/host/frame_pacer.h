// Paces play frames on a steady clock: each frame ends at a fixed time after the last,
// so sleeping late once does not push every later frame back.
#pragma once

#include <chrono>
#include <optional>

#include "platform/frame_rate.h"

namespace wendle {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // Further behind than this (a menu, a pause, a slow machine) and the pace starts
    // afresh instead of running frames unpaced to catch up.
    static constexpr std::chrono::milliseconds MaxLag{100};

    // speedPercent, 1 to 100, slows the pace: at 50 each frame takes twice as long.
    explicit FramePacer(int framesPerSecond, int speedPercent = FullSpeedPercent);

    // A frame ends at `now`: when the next one may start, or nothing when unpaced.
    std::optional<Clock::time_point> frameEnded(Clock::time_point now);
    bool paced() const { return period_.has_value(); }

private:
    std::optional<Clock::duration> period_;
    std::optional<Clock::time_point> next_;
};

}  // namespace wendle
