// The browser build's window hosting.
#include "host/web/web_window_hosting.h"

#include "host/web/web_audio.h"
#include "host/web/web_host.h"

namespace wendle {

std::unique_ptr<Host> WebWindowHosting::openHost(const WindowOptions& options, std::optional<DemoPlayer> demo,
                                                 DemoRecorder* recorder) const {
    // The host sets held through this pointer whenever it follows the pause, so this object must
    // outlive the host.
    return std::make_unique<WebHost>(options, std::move(demo), recorder, &music_);
}

// Takes the same music_ as openHost, which is how the two share the pause.
std::unique_ptr<SoundOutput> WebWindowHosting::startSound(Sequencer& sequencer, bool mute, WavWriter*) const {
    return std::make_unique<WebAudio>(sequencer, mute, &music_);
}

}  // namespace wendle
