// The desktop's window hosting: an SDL window host and SDL audio.
#pragma once

#include "host/sdl/sound_level.h"
#include "host/window_hosting.h"

namespace wendle {

class SdlWindowHosting : public WindowHosting {
public:
    std::unique_ptr<Host> openHost(const WindowOptions& options, std::optional<DemoPlayer> demo,
                                   DemoRecorder* recorder) const override;
    std::unique_ptr<SoundOutput> startSound(Sequencer& sequencer, bool mute, WavWriter* wav) const override;

private:
    // The window's volume and mute keys reach the sound through it.
    mutable SoundLevel level_;
};

}  // namespace wendle
