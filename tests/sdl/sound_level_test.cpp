// The window's volume is a percentage of the full sound, as its note says ("Volume 50 %"),
// and muting silences it at any volume.
#include <gtest/gtest.h>

#include "host/sdl/sound_level.h"

namespace wendle {
namespace {

struct GainCase {
    int volume;
    bool muted;
    float gain;
};

TEST(SoundLevel, GainIsTheVolumesPercentage) {
    const GainCase cases[] = {
        {100, false, 1.0F}, {90, false, 0.9F}, {50, false, 0.5F}, {10, false, 0.1F},
        {0, false, 0.0F},   {100, true, 0.0F}, {50, true, 0.0F},
    };
    for (const GainCase& c : cases) {
        SoundLevel level;
        level.volume = c.volume;
        level.muted = c.muted;
        EXPECT_FLOAT_EQ(level.gain(), c.gain) << c.volume << " % " << (c.muted ? "muted" : "");
    }
}

}  // namespace
}  // namespace wendle
