// Frame pacing on a fixed schedule: no drift from late wake-ups, a fresh start after a lag.
#include "host/frame_pacer.h"

#include <gtest/gtest.h>

namespace wendle {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(FramePacer, UnpacedNeverWaits) {
    FramePacer pacer(0);
    EXPECT_FALSE(pacer.frameEnded(Clock::now()));
}

TEST(FramePacer, DeadlinesFollowTheScheduleNotTheWakeUps) {
    FramePacer pacer(200);
    const Clock::time_point start{};
    auto first = pacer.frameEnded(start + milliseconds(1000));
    ASSERT_TRUE(first);
    // Each wake-up is 0.3 ms late; the deadlines still step by exactly 5 ms.
    Clock::time_point now = *first + microseconds(300);
    for (int frame = 2; frame <= 400; ++frame) {
        auto next = pacer.frameEnded(now);
        ASSERT_TRUE(next);
        now = *next + microseconds(300);
    }
    EXPECT_EQ(now - microseconds(300) - *first, milliseconds(5) * 399);
}

TEST(FramePacer, ShortLateFramesAreMadeUpLongLagsStartAfresh) {
    FramePacer pacer(100);
    const Clock::time_point start = Clock::time_point{} + milliseconds(1000);
    EXPECT_EQ(*pacer.frameEnded(start), start + milliseconds(10));
    // 30 ms late: the next deadline is already past, so the frame runs at once.
    EXPECT_EQ(*pacer.frameEnded(start + milliseconds(40)), start + milliseconds(20));
    // A menu or a pause in between: pacing starts again from now.
    const Clock::time_point later = start + milliseconds(5000);
    EXPECT_EQ(*pacer.frameEnded(later), later + milliseconds(10));
}

// Slow play: each frame takes 100 / P times as long as at full speed.
TEST(FramePacer, SlowPlayStretchesEveryFrameBySpeed) {
    const Clock::time_point start = Clock::time_point{} + milliseconds(1000);
    for (const auto& [percent, frame] : {std::pair{100, microseconds(5000)}, std::pair{50, microseconds(10'000)},
                                         std::pair{25, microseconds(20'000)}, std::pair{80, microseconds(6250)}}) {
        FramePacer pacer(200, percent);
        const auto first = pacer.frameEnded(start);
        ASSERT_TRUE(first);
        EXPECT_EQ(*first - start, frame) << percent << " %";
        EXPECT_EQ(*pacer.frameEnded(*first) - *first, frame) << percent << " %";
    }
}

}  // namespace
}  // namespace wendle
