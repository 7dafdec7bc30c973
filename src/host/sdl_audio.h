// Drives the sequencer in real time: from the audio device's callback when there is a
// device, else from a silent timer thread, so that the music player's waits still end.
#pragma once

#include <cstdint>
#include <memory>

namespace wendle {

class Sequencer;
class WavWriter;

class SdlAudio {
public:
    // mute: never open a device, run on the timer. wav: optional tap of every sample,
    // written from the audio thread. Initialises SDL's audio subsystem itself; the
    // driver is SDL's choice or SDL_AUDIODRIVER's. The sequencer and the writer must
    // outlive this object: it renders into them until its destructor has run.
    SdlAudio(Sequencer& sequencer, bool mute, WavWriter* wav);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const;

    // Times the output fell behind the wall clock by more than a device buffer, so the
    // device (or, muted, the timer) must have gone without samples. A rough gauge of
    // audible underruns: it sees a late callback, not the driver's own buffers.
    std::uint64_t underruns() const;
    std::uint64_t samplesRendered() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace wendle
