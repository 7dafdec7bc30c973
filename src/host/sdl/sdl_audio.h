// Drives the sequencer in real time: from the audio device's callback when there is a
// device, else from a silent timer thread, so that the music player's waits still end.
#pragma once

#include <cstdint>
#include <memory>

namespace wendle {

class Sequencer;
class WavWriter;
struct SoundLevel;

class SdlAudio {
public:
    // mute: never open a device, run on the timer. wav: optional tap of every sample,
    // handed to a writer thread of its own. Initialises SDL's audio subsystem itself; the
    // driver is SDL's choice or SDL_AUDIODRIVER's. The sequencer and the writer must
    // outlive this object: it renders into them until its destructor has run. level, when
    // given, scales what the device plays (not what the tap records) and must outlive it too.
    SdlAudio(Sequencer& sequencer, bool mute, WavWriter* wav, const SoundLevel* level = nullptr);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const;

    // Stops the device (or the timer), then writes out the samples the tap still holds.
    // The destructor does it too; afterwards nothing is rendered any more.
    void finish();

    // Times the output fell behind the wall clock by more than a device buffer, so the
    // device (or, muted, the timer) must have gone without samples. A rough gauge of
    // audible underruns: it sees a late callback, not the driver's own buffers.
    std::uint64_t underruns() const;
    std::uint64_t samplesRendered() const;
    // Samples the tap lost because its writer fell more than its ring behind.
    std::uint64_t samplesDropped() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace wendle
