// A rewind replays the attempt's own frames with its own keys: the frames are exact and
// read only the display and the run, so the replay lands on the very picture and state
// the attempt had there.
#include "play/attempt_rewind.h"

#include <algorithm>
#include <stdexcept>

#include "platform/platform.h"
#include "play/play_frame.h"
#include "play/play_keys.h"

namespace wendle {

AttemptRewind::AttemptRewind(const Platform& platform, const RunState& run) : run_(run), display_(platform.screen()) {}

int AttemptRewind::rewind(Platform& platform, RunState& run, int frame) {
    const int target = std::max(1, frame - RewindFrames);
    run = run_;
    platform.screen().restore(display_);
    bool repaint = true;
    for (int played = 1;; ++played) {
        // The attempt went on past every frame replayed here, so none can end it.
        if (playFrame(platform, run, repaint)) throw std::logic_error("a rewind's replay ended the attempt");
        if (played == target) break;
        repaint = applyKey(keys_[static_cast<std::size_t>(played - 1)], run) == KeyEffect::Repaint;
    }
    keys_.resize(static_cast<std::size_t>(target - 1));
    return target;
}

}  // namespace wendle
