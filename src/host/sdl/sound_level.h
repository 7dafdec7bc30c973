// The player's volume and mute, set by the window's keys and read by the audio callback.
#pragma once

#include <atomic>

namespace wendle {

struct SoundLevel {
    static constexpr int MaxVolume = 100;
    std::atomic<int> volume{MaxVolume};  // percent
    std::atomic<bool> muted{false};

    float gain() const { return muted ? 0.0F : static_cast<float>(volume) / MaxVolume; }
};

}  // namespace wendle
