// Whether a live host's game stands still, and for how long it has so far. The player
// pauses it (the Pause key, the page's button, a pad's Start during play) and the same
// key resumes it; losing the window's focus (when the player wants that) and the page's
// own questions hold it too, for as long as they last. The host's clock leaves the time
// stood still out, so the game's frames, waits and music go on where they were.
#pragma once

#include <chrono>
#include <cstdint>

#include "host/play_gap.h"

namespace wendle {

class LivePause {
public:
    using Clock = std::chrono::steady_clock;
    // What holds the game; it stands still while any does.
    enum class Hold : std::uint8_t {
        Player = 1U << 0U,     // the pause key, until pressed again
        FocusLost = 1U << 1U,  // the window is in the background
        Page = 1U << 2U,       // a question or panel of the page is open
    };

    void setPauseOnFocusLoss(bool on) { pauseOnFocusLoss_ = on; }

    // The player's pause key.
    void toggle(Clock::time_point now);
    // A pad's Start went down: true when it paused or resumed, so that it gives no key.
    // It pauses only in play (PlayGap); in the menus it keeps choosing their first entry.
    bool padStart(Clock::time_point now);
    void frameEnded(Clock::time_point now) { lastFrame_ = now; }
    void focusChanged(bool focused, Clock::time_point now);
    void holdForPage(bool held, Clock::time_point now) { set(Hold::Page, held, now); }
    // Lets go of every hold: while a demo gives the keys the game is never paused.
    void release(Clock::time_point now);

    bool paused() const { return holds_ != 0; }
    bool pausedByPlayer() const { return has(Hold::Player); }
    // All the time stood still up to `now`, the pause under way included.
    Clock::duration stood(Clock::time_point now) const;

private:
    bool has(Hold hold) const { return (holds_ & static_cast<unsigned>(hold)) != 0; }
    void set(Hold hold, bool on, Clock::time_point now);

    unsigned holds_ = 0;
    bool pauseOnFocusLoss_ = true;
    bool focused_ = true;
    Clock::time_point lastFrame_{};
    Clock::time_point since_{};  // when the pause under way began
    Clock::duration stoodBefore_{};
};

}  // namespace wendle
