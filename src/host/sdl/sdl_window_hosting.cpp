// Opens the SDL window host and its audio for the application.
#include "host/sdl/sdl_window_hosting.h"

#include "host/sdl/sdl_audio.h"
#include "host/sdl/sdl_host.h"

namespace wendle {

namespace {

// Supplies the application with its SDL host and sound output, both tied to one SoundLevel. The
// host gets a pointer to the hosting's level_ and the audio its address through this wrapper, so
// keep the hosting object alive while either is in use.
class SdlSoundOutput : public SoundOutput {
public:
    SdlSoundOutput(Sequencer& sequencer, bool mute, WavWriter* wav, const SoundLevel& level)
        : audio_(sequencer, mute, wav, &level) {}
    std::optional<std::uint64_t> underruns() const override { return audio_.underruns(); }

private:
    SdlAudio audio_;
};

}  // namespace

std::unique_ptr<Host> SdlWindowHosting::openHost(const WindowOptions& options, std::optional<DemoPlayer> demo,
                                                 DemoRecorder* recorder) const {
    // level_ is mutable, so this const method can hand out a writable pointer.
    return std::make_unique<SdlHost>(options, std::move(demo), recorder, &level_);
}

std::unique_ptr<SoundOutput> SdlWindowHosting::startSound(Sequencer& sequencer, bool mute, WavWriter* wav) const {
    return std::make_unique<SdlSoundOutput>(sequencer, mute, wav, level_);
}

}  // namespace wendle
