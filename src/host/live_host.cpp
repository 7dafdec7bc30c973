// The live hosts' shared keys, waits and clock.
#include "host/live_host.h"

#include <algorithm>

#include "platform/display.h"

namespace wendle {

// Keys and waits go to LiveInput, which comes back through pump_ to the derived host's pumpFor and
// now, so deadlines follow that host's clock. A display must be attached before drawnSinceLastLook
// can report drawing.
LiveHost::LiveHost(std::optional<DemoPlayer> demo, DemoRecorder* recorder, Clock::duration waitSlice,
                   Clock::duration shortestMusicWait)
    : input_(std::move(demo), recorder, pump_, waitSlice),
      shortestMusicWait_(shortestMusicWait),
      started_(Clock::now()) {}

void LiveHost::attach(const Display& display, Sequencer& sequencer) {
    display_ = &display;
    sequencer_ = &sequencer;
}

double LiveHost::clockSeconds() const { return std::chrono::duration<double>(now() - started_).count(); }

bool LiveHost::drawnSinceLastLook() {
    if (display_ == nullptr) return false;
    // Several changes between two looks count as one, and a display still at revision 0 counts as
    // not drawn on.
    const bool drawn = display_->revision() != lookedAtRevision_;
    lookedAtRevision_ = display_->revision();
    return drawn;
}

std::optional<std::string> LiveHost::takeKeystroke() { return input_.takeKeystroke(); }

void LiveHost::clearKeystrokes() { input_.clearKeystrokes(); }

void LiveHost::waitForKeyPress(double seconds) { input_.waitForKeyPress(seconds); }

void LiveHost::idle(double seconds) {
    // A zero or shorter wait is stretched to shortestMusicWait_.
    input_.idle(std::max(seconds, std::chrono::duration<double>(shortestMusicWait_).count()));
}

}  // namespace wendle
