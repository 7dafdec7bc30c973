// The pause's holds and the time they stood the game still.
#include "host/live_pause.h"

namespace wendle {

// Each reason to pause is a bit in holds_, switched through set, which also measures how long the
// game stood still.
void LivePause::toggle(Clock::time_point now) { set(Hold::Player, !has(Hold::Player), now); }

bool LivePause::padStart(Clock::time_point now) {
    // Start pauses only if a frame ended less than PlayGap ago, but it can lift the player's own
    // pause however old that frame is.
    if (!pausedByPlayer() && now - lastFrame_ >= PlayGap) return false;
    toggle(now);
    return true;
}

void LivePause::focusChanged(bool focused, Clock::time_point now) {
    focused_ = focused;
    set(Hold::FocusLost, !focused_ && pauseOnFocusLoss_, now);
}

void LivePause::release(Clock::time_point now) {
    set(Hold::Player, false, now);
    set(Hold::FocusLost, false, now);
    set(Hold::Page, false, now);
}

LivePause::Clock::duration LivePause::stood(Clock::time_point now) const {
    return paused() ? stoodBefore_ + (now - since_) : stoodBefore_;
}

void LivePause::set(Hold hold, bool on, Clock::time_point now) {
    const bool before = paused();
    if (on) {
        holds_ |= static_cast<unsigned>(hold);
    } else {
        holds_ &= ~static_cast<unsigned>(hold);
    }
    // Overlapping holds count once: one from 10 s to 15 s and another from 12 s to 20 s add 10 s.
    if (!before && paused()) since_ = now;
    if (before && !paused()) stoodBefore_ += now - since_;
}

}  // namespace wendle
