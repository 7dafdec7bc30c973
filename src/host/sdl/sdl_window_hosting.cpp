// Opens the SDL window host and its audio for the application.
#include "host/sdl/sdl_window_hosting.h"

#include "host/sdl/sdl_audio.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sound_level.h"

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

class SdlWindowHosting final : public WindowHosting {
public:
    std::unique_ptr<Host> openHost(const WindowOptions& options, std::optional<DemoPlayer> demo,
                                   DemoRecorder* recorder) const override {
        return std::make_unique<SdlHost>(options, std::move(demo), recorder, &level_);
    }
    std::unique_ptr<SoundOutput> startSound(Sequencer& sequencer, bool mute, WavWriter* wav) const override {
        return std::make_unique<SdlSoundOutput>(sequencer, mute, wav, level_);
    }

private:
    // The window's volume and mute keys reach the sound through it.
    mutable SoundLevel level_;
};

}  // namespace

std::unique_ptr<WindowHosting> makeSdlWindowHosting() { return std::make_unique<SdlWindowHosting>(); }

}  // namespace wendle
