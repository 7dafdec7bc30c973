// The player's volume and mute, set by the window's keys, and whether the game (and so
// its music) stands paused, all read by the audio callback.
#pragma once

#include <atomic>

namespace wendle {

struct SoundLevel {
    static constexpr int MaxVolume = 100;
    std::atomic<int> volume{MaxVolume};  // percent
    std::atomic<bool> muted{false};
    std::atomic<bool> paused{false};

    float gain() const { return muted ? 0.0F : static_cast<float>(volume) / MaxVolume; }
};

}  // namespace wendle
