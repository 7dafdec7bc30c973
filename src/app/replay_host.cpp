// The replay's host: the headless host's calls, and the viewer's turn after each.
#include "app/replay_host.h"

#include <algorithm>

#include "app/replay_viewer.h"
#include "demo/demo_tokens.h"

namespace wendle {

namespace {

// Time outside play is shown no oftener than a window presents: a menu polls every
// millisecond of virtual time.
constexpr double ShownWaitSeconds = 1.0 / 60;

}  // namespace

void ReplayHost::attach(const Display& display, Sequencer& sequencer) {
    display_ = &display;
    inner_.attach(display, sequencer);
}

std::optional<std::string> ReplayHost::takeKeystroke() {
    outcomeFrameEnded();
    std::optional<std::string> key = inner_.takeKeystroke();
    // Frames count from 1 in play and are 0 on every screen between attempts.
    if (key && log_ != nullptr && log_->frame != 0) frameKeys_.push_back(demoTokenForKeystroke(*key).value_or("?"));
    timePassed();
    return key;
}

void ReplayHost::waitForKeyPress(double seconds) {
    outcomeFrameEnded();
    inner_.waitForKeyPress(seconds);
    timePassed();
}

void ReplayHost::idle(double seconds) {
    outcomeFrameEnded();
    inner_.idle(seconds);
    timePassed();
}

void ReplayHost::endFrame() {
    inner_.endFrame();
    frameEnded();
}

void ReplayHost::outcomeFrameEnded() {
    if (log_ == nullptr || log_->events.size() == outcomesSeen_) return;
    outcomesSeen_ = log_->events.size();
    frameEnded();
}

void ReplayHost::frameEnded() {
    ++frames_;
    toldUntil_ = inner_.clockSeconds();
    const std::string keys = heldKeys();
    if (viewer_ != nullptr && display_ != nullptr) viewer_->frameEnded(*display_, keys);
}

std::string ReplayHost::heldKeys() {
    for (std::string& name : frameKeys_) {
        const auto same =
            std::find_if(held_.begin(), held_.end(), [&](const HeldKey& key) { return key.name == name; });
        if (same != held_.end()) {
            same->lastFrame = frames_;
        } else {
            held_.push_back({std::move(name), frames_});
        }
    }
    frameKeys_.clear();
    std::erase_if(held_, [this](const HeldKey& key) { return frames_ - key.lastFrame >= HeldFrames; });
    std::string shown;
    for (const HeldKey& key : held_) shown += (shown.empty() ? "" : " ") + key.name;
    return shown;
}

void ReplayHost::timePassed() {
    const double passed = inner_.clockSeconds() - toldUntil_;
    if (passed < ShownWaitSeconds) return;
    toldUntil_ = inner_.clockSeconds();
    if (viewer_ != nullptr && display_ != nullptr) viewer_->waited(*display_, passed);
}

}  // namespace wendle
