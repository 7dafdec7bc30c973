// The scripted host's clock and key script.
#include "support/scripted_host.h"

#include <cmath>

#include "platform/program_end.h"
#include "platform/sequencer.h"

namespace wendle::testing {

void ScriptedHost::attach(const Display& display, Sequencer& sequencer) {
    display_ = &display;
    sequencer_ = &sequencer;
}

std::optional<std::string> ScriptedHost::takeKeystroke() {
    if (queued_.empty()) {
        if (endWhenEmpty_) throw ProgramEnd{0, EndReason::Demo, {}};
        return std::nullopt;
    }
    std::string key = queued_.front();
    queued_.pop_front();
    return key;
}

// A negative `seconds` is a wait without limit. A press due exactly at the limit misses it: with a
// press at 0.1, a wait of 0.1 times out and leaves the press, its delay not shortened, for the
// next wait.
void ScriptedHost::waitForKeyPress(double seconds) {
    if (!presses_.empty() && (seconds < 0 || presses_.front().afterSeconds < seconds)) {
        Press press = presses_.front();
        presses_.pop_front();
        advance(press.afterSeconds);
        if (!press.key.empty()) queued_.push_back(press.key);
        return;
    }
    // An unlimited wait with no press left could never return, so it ends the program as an
    // exhausted demo does.
    if (seconds < 0) throw ProgramEnd{0, EndReason::Demo, {}};
    advance(seconds);
}

void ScriptedHost::advance(double seconds) {
    if (seconds > 0) clock_ += seconds;
    // Until a sequencer is attached only the clock moves; `renderedUntil_` stays behind, so the
    // first call after attaching renders the time missed.
    if (sequencer_ == nullptr) return;
    // Both ends are floored from total time, not from this step, so fractions of a sample carry
    // over: at a rate of 44100, two frames of 1/200 s would give 220 and then 221 samples.
    const auto target = static_cast<long long>(std::floor(clock_ * Sequencer::SampleRate));
    const auto done = static_cast<long long>(std::floor(renderedUntil_ * Sequencer::SampleRate));
    if (target <= done) return;
    std::vector<float> samples(static_cast<std::size_t>(target - done));
    sequencer_->render(samples.data(), samples.size());
    if (keepSound_) sound_.insert(sound_.end(), samples.begin(), samples.end());
    renderedUntil_ = clock_;
}

}  // namespace wendle::testing
