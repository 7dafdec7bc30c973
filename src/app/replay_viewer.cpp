// The viewer's decisions at each frame's end: run on, show and pace, stand paused, restart.
#include "app/replay_viewer.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "demo/demo_tokens.h"
#include "platform/frame_rate.h"
#include "platform/keystrokes.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

constexpr std::array<double, 7> Speeds{0.25, 0.5, 1, 2, 4, 8, 16};
constexpr int NormalSpeed = 2;
constexpr int SecondOfFrames = DefaultFramesPerSecond;
constexpr int TenSecondsOfFrames = 10 * SecondOfFrames;
// A paused viewer looks at its keys and the bar this often.
constexpr double PausedLookSeconds = 0.02;
// Running on to a frame unseen, the screen is looked after this often: the whole game is
// some hundred thousand frames.
constexpr int CatchUpFrames = 2000;
// Fallen further behind than this (a slow present, a drag on the bar), the pace starts
// afresh rather than racing through the frames it missed.
constexpr double LongestLagSeconds = 0.25;

std::string speedText(double speed) {
    std::ostringstream text;
    text << speed << 'x';
    return text.str();
}

}  // namespace

ReplayViewer::ReplayViewer(int end, std::optional<int> seek, double frameSeconds, ReplayScreen* screen)
    : end_(std::max(end, 1)),
      frameSeconds_(frameSeconds),
      screen_(screen),
      target_(seek),
      pauseAtTarget_(seek.has_value()),
      speedIndex_(NormalSpeed) {}

void ReplayViewer::frameEnded(const Display& display, const std::string& keys) {
    ++frame_;
    keys_ = keys;
    atFrameEnd_ = true;
    if (target_) {
        if (frame_ < *target_) {
            if (screen_ != nullptr && frame_ % CatchUpFrames == 0) screen_->keepAnswering();
            return;
        }
        target_.reset();
        paused_ = pauseAtTarget_;
    }
    if (frame_ >= end_) paused_ = true;  // the replay stands at its last frame
    if (screen_ == nullptr) {
        if (paused_) throw ProgramEnd{0, EndReason::Demo, {}};
        return;
    }
    if (!paused_) showAndPace(display, frameSeconds_);
    if (paused_ && !target_) stopHere(display);
}

void ReplayViewer::waited(const Display& display, double seconds) {
    if (screen_ == nullptr || target_) return;
    atFrameEnd_ = false;
    showAndPace(display, seconds);
    if (paused_ && !target_) stopHere(display);
}

void ReplayViewer::restarted() {
    frame_ = 0;
    atFrameEnd_ = false;
    paced_ = false;
}

void ReplayViewer::stopHere(const Display& display) {
    for (;;) {
        screen_->show(display, bar());
        takeInput();
        if (target_ || !paused_) return;
        screen_->wait(PausedLookSeconds);
    }
}

void ReplayViewer::showAndPace(const Display& display, double seconds) {
    screen_->show(display, bar());
    const double now = screen_->now();
    if (!paced_ || now > dueAt_ + LongestLagSeconds) dueAt_ = now;
    paced_ = true;
    dueAt_ += seconds / Speeds[static_cast<std::size_t>(speedIndex_)];
    for (;;) {
        takeInput();
        if (target_ || paused_) return;
        const double left = dueAt_ - screen_->now();
        if (left <= 0) return;
        screen_->wait(left);
    }
}

void ReplayViewer::takeInput() {
    while (!target_) {
        if (const std::optional<int> pressed = screen_->takeBarPress(end_)) {
            seek(*pressed, paused_);
        } else if (const std::optional<std::string> key = screen_->takeKey()) {
            handle(*key);
        } else {
            return;
        }
    }
}

void ReplayViewer::handle(const std::string& key) {
    if (key == keys::Escape) throw ProgramEnd{0, EndReason::EndProgram, {}};
    if (key == keys::Space) {
        // Nothing follows the last frame to play on to.
        if (!(atFrameEnd_ && frame_ >= end_)) paused_ = !paused_;
    } else if (key == ",") {
        seek(frame_ - (atFrameEnd_ ? 1 : 0), true);
    } else if (key == ".") {
        seek(frame_ + 1, true);
    } else if (key == "-") {
        changeSpeed(-1);
    } else if (key == "+" || key == "=") {
        changeSpeed(1);
    } else if (key.size() == 2 && key[0] == '\0') {
        const int scan = static_cast<unsigned char>(key[1]);
        if (scan == keys::ScanLeft) seek(frame_ - SecondOfFrames, paused_);
        if (scan == keys::ScanRight) seek(frame_ + SecondOfFrames, paused_);
        if (scan == keys::ScanDown) seek(frame_ - TenSecondsOfFrames, paused_);
        if (scan == keys::ScanUp) seek(frame_ + TenSecondsOfFrames, paused_);
        if (scan == keys::ScanHome) seek(1, paused_);
        if (scan == keys::ScanEnd) seek(end_, true);
    }
}

// The picture after a frame's end is reached again only by running the game up to it:
// an earlier one from the game's start.
void ReplayViewer::seek(int frame, bool pause) {
    frame = std::clamp(frame, 1, end_);
    pauseAtTarget_ = pause;
    if (frame == frame_ && atFrameEnd_) {
        paused_ = pause;
        return;
    }
    target_ = frame;
    if (frame <= frame_) throw ReplayRestart{};
}

void ReplayViewer::changeSpeed(int step) {
    speedIndex_ = std::clamp(speedIndex_ + step, 0, static_cast<int>(Speeds.size()) - 1);
    paced_ = false;
}

ReplayStatus ReplayViewer::status() const { return {frame_, paused_, Speeds[static_cast<std::size_t>(speedIndex_)]}; }

ReplayBar ReplayViewer::bar() const {
    return {frame_, end_, paused_, speedText(Speeds[static_cast<std::size_t>(speedIndex_)]), keys_};
}

}  // namespace wendle
