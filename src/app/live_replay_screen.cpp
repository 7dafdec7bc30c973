// The live host as the viewer's screen.
#include "app/live_replay_screen.h"

#include <algorithm>
#include <chrono>

namespace wendle {

namespace {

// A wait ends at a key at once, but at a press on the bar only when it looks again.
constexpr double LongestWaitSeconds = 0.02;

}  // namespace

LiveReplayScreen::LiveReplayScreen(Host& host) : host_(host) { host_.attach(shown_, silent_); }

void LiveReplayScreen::show(const Display& display, const ReplayBar&) {
    shown_ = display;
    host_.service();
}

void LiveReplayScreen::wait(double seconds) { host_.waitForKeyPress(std::clamp(seconds, 0.0, LongestWaitSeconds)); }

std::optional<int> LiveReplayScreen::takeBarPress(int end) {
    if (const std::optional<int> asked = host_.takeReplaySeek()) return std::clamp(*asked, 1, end);
    while (const std::optional<PointerPress> press = host_.takePointerPress()) {
        if (press->button == PointerButton::Left && onReplayBar(press->y, shown_.height()))
            return frameAtBar(press->x, shown_.width(), end);
    }
    return std::nullopt;
}

double LiveReplayScreen::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace wendle
