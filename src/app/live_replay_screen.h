// The replay viewer's screen in a window or the page: the live host shows a copy of the
// replay's picture and hands over the viewer's keys and the presses on its bar. The
// replay's sound is not played: the live host drives a sequencer of its own that never
// sounds.
#pragma once

#include <optional>
#include <string>

#include "app/replay_viewer.h"
#include "platform/display.h"
#include "platform/host.h"
#include "platform/sequencer.h"

namespace wendle {

class LiveReplayScreen : public ReplayScreen {
public:
    // host: the live one, which must outlive this screen.
    explicit LiveReplayScreen(Host& host);

    void show(const Display& display, const ReplayBar& bar) override;
    void wait(double seconds) override;
    std::optional<std::string> takeKey() override { return host_.takeKeystroke(); }
    std::optional<int> takeBarPress(int end) override;
    double now() const override;
    void keepAnswering() override { host_.service(); }

    // What the live host shows: the replay's latest picture.
    const Display& shown() const { return shown_; }

private:
    Host& host_;
    Display shown_;
    Sequencer silent_;
};

}  // namespace wendle
