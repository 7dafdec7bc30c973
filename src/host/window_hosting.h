// The seam between the application and a window build: what it needs to open a window
// host and its sound. The desktop build hands in the SDL one, the browser build its own,
// so the application itself links neither.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "demo/demo_player.h"
#include "host/gamepad_keys.h"
#include "host/ghost_outline.h"
#include "host/replay_bar.h"
#include "platform/host.h"
#include "platform/frame_rate.h"

namespace wendle {

class DemoRecorder;
class Sequencer;
class WavWriter;

// A setting the player changed in the window; the others are left out.
struct WindowChange {
    std::optional<bool> fullscreen;
    std::optional<int> volume;  // percent
    std::optional<bool> muted;
    std::optional<bool> timer;
};

struct WindowOptions {
    int framesPerSecond = DefaultFramesPerSecond;  // 0: unpaced
    int scale = 3;
    bool fullscreen = false;
    bool squarePixels = false;
    int volume = 100;             // percent
    bool muted = false;           // silent, but the device stays open so that the player can unmute
    bool arrowKeysSteer = false;  // the arrow keys give "q", "a", "o", "p"
    bool keysByPosition = false;  // letters, digits and space read at their QWERTY place
    bool colourAssist = false;    // the kill colours shown apart from grass
    ButtonKeys buttonKeys = defaultButtonKeys();
    bool pauseOnFocusLoss = true;  // the game stands still while the window is in the background
    int speedPercent = 100;        // of framesPerSecond: below 100, slow play
    bool timer = false;            // the run timer is shown from the start
    // The run timer's lines, asked for at every present while it is shown; none: no timer.
    std::function<std::vector<std::string>()> timerLines;
    // The run timer's object of the state as JSON text, with each split's level and
    // difficulty: for a host that shows the timer its own way (the page), which asks for
    // it at every turn while the timer is on; none: no timer.
    std::function<std::string()> timerState;
    bool ghost = false;  // the level's proof is raced as an outline
    // Where the ghost stands, asked for at every present; none: no ghost (now or at all).
    std::function<std::optional<GhostBox>()> ghostBox;
    // With the replay viewer: its seek bar as it stands, asked for at every present; none
    // (or nothing returned): no bar, and Home and End give the game nothing, as ever.
    std::function<std::optional<ReplayBar>()> replayBar;
    // Told of every change the player makes in the window (full screen, volume, mute).
    std::function<void(const WindowChange&)> changed;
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
