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

void AttemptRewind::polled(const std::string& key) {
    if (!keys_.empty() && keys_.back().key == key) {
        ++keys_.back().polls;
    } else {
        keys_.push_back({key, 1});
    }
}

int AttemptRewind::rewind(Platform& platform, RunState& run, int frame) {
    const int target = std::max(1, frame - RewindFrames);
    run = run_;
    platform.screen().restore(display_);
    keepPolls(target - 1);
    replay(platform, run);
    return target;
}

// The first `polls` polls, the rest forgotten: play goes on from there with new keys.
void AttemptRewind::keepPolls(int polls) {
    std::size_t runs = 0;
    for (; runs < keys_.size() && polls > 0; ++runs) {
        keys_[runs].polls = std::min(keys_[runs].polls, polls);
        polls -= keys_[runs].polls;
    }
    keys_.resize(runs);
}

// The first frame, then one frame after each kept poll, as play ran them.
void AttemptRewind::replay(Platform& platform, RunState& run) const {
    // The attempt went on past every frame replayed here, so none can end it.
    const auto frame = [&](bool repaint) {
        if (playFrame(platform, run, repaint)) throw std::logic_error("a rewind's replay ended the attempt");
    };
    frame(true);
    for (const PolledRun& polled : keys_) {
        for (int poll = 0; poll < polled.polls; ++poll) frame(applyKey(polled.key, run) == KeyEffect::Repaint);
    }
}

}  // namespace wendle
