// The seam between the application and a window build: what it needs to open a window
// host and its sound. The desktop build hands in the SDL one, the browser build its own,
// so the application itself links neither.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "host/demo_player.h"
#include "platform/host.h"
#include "platform/frame_rate.h"

namespace wendle {

class DemoRecorder;
class Sequencer;
class WavWriter;

struct WindowOptions {
    int framesPerSecond = DefaultFramesPerSecond;  // 0: unpaced
    int scale = 3;
    bool fullscreen = false;
    bool squarePixels = false;
};

// Drives the sequencer in real time for as long as it lives.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Times the output fell behind the wall clock, when the output can tell.
    virtual std::optional<std::uint64_t> underruns() const = 0;
};

class WindowHosting {
public:
    virtual ~WindowHosting() = default;
    // demo: keys come from it until it runs out, then from the keyboard. recorder is
    // optional and must outlive the host. Throws std::runtime_error when no window can open.
    virtual std::unique_ptr<Host> openHost(const WindowOptions& options, std::optional<DemoPlayer> demo,
                                           DemoRecorder* recorder) const = 0;
    // mute: no device, the sequencer still runs on the clock. wav: optional tap of every
    // sample. The sequencer and the writer must outlive the returned output.
    virtual std::unique_ptr<SoundOutput> startSound(Sequencer& sequencer, bool mute, WavWriter* wav) const = 0;
};

}  // namespace wendle
