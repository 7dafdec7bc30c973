// Drives the sequencer in real time: from the audio device's callback when there is a
// device, else from a silent timer thread, so that the music player's waits still end.
#pragma once

#include <memory>

namespace wendle {

class Sequencer;
class WavWriter;

class SdlAudio {
public:
    // mute: never open a device, run on the timer. wav: optional tap of every sample.
    SdlAudio(Sequencer& sequencer, bool mute, WavWriter* wav);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace wendle
