// Opens the browser host and the page's sound for the application.
#pragma once

#include "host/web/music_hold.h"
#include "host/window_hosting.h"

namespace wendle {

class WebWindowHosting : public WindowHosting {
public:
    std::unique_ptr<Host> openHost(const WindowOptions& options, std::optional<DemoPlayer> demo,
                                   DemoRecorder* recorder) const override;
    // wav is not offered in the page: nothing is written.
    std::unique_ptr<SoundOutput> startSound(Sequencer& sequencer, bool mute, WavWriter* wav) const override;

private:
    // The host's pause reaches the sound through it.
    mutable MusicHold music_;
};

}  // namespace wendle
