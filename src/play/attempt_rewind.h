// Rewind practice: Backspace in play goes back a second. The attempt keeps what it
// started from and every key it polled; a rewind plays it again from there, unseen and
// unheard, to the frame a second before, and play goes on from that frame.
#pragma once

#include <string>
#include <vector>

#include "levels/run_state.h"
#include "platform/display.h"

namespace wendle {

class Platform;

// Game frames a press of Backspace goes back: one second of play.
inline constexpr int RewindFrames = 200;

class AttemptRewind {
public:
    // Taken before the attempt's first frame is drawn.
    AttemptRewind(const Platform& platform, const RunState& run);

    // The key polled at the end of the frame just played (every poll, none too).
    void polled(const std::string& key);

    // From the end of frame `frame`, back to the end of frame `frame` - RewindFrames (the
    // first frame at most): the display and the run as they were there. Returns that frame.
    int rewind(Platform& platform, RunState& run, int frame);

private:
    // Polls in a row that found the same key: an hour standing still is one of them.
    struct PolledRun {
        std::string key;
        int polls = 0;
    };

    void keepPolls(int polls);
    void replay(Platform& platform, RunState& run) const;

    RunState run_;
    Display display_;
    std::vector<PolledRun> keys_;  // from the end of frame 1 on
};

}  // namespace wendle
