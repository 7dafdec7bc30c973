// Keyboard polls, pauses on the PC clock, program end and fatal errors.
#include "platform/platform.h"

#include <cmath>
#include <iostream>

#include "platform/host.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

constexpr double PcClockHz = 1193182.0 / 65536.0;  // about 18.2 ticks a second
constexpr double FatalErrorDelaySeconds = 0.5;

// A pause of n seconds is 18n + round(n / 5) ticks of the PC clock.
int pauseTicks(int seconds) { return 18 * seconds + static_cast<int>(std::lround(seconds / 5.0)); }

}  // namespace

Platform::Platform(Host& host, DataFolder data) : host_(host), data_(std::move(data)), music_(host, sequencer_) {
    host_.attach(display_, sequencer_);
}

std::string Platform::pollKey() {
    ++polls_;  // every call counts, also the one that finds a demo over
    host_.service();
    // Moved out of the optional, not built anew as value_or would: a step that cannot
    // throw, which the page's build makes directly rather than through the exceptions'
    // stubs, once a poll.
    std::optional<std::string> taken = host_.takeKeystroke();
    std::string key = taken ? std::move(*taken) : std::string();
    if (tap_ != nullptr) tap_->polled(key);
    return key;
}

std::optional<PointerPress> Platform::pollPointer() { return host_.takePointerPress(); }

void Platform::holdCloseRequests(bool held) { host_.holdCloseRequests(held); }

bool Platform::takeCloseRequest() { return host_.takeCloseRequest(); }

void Platform::setWindowTitle(const std::string& title) { host_.setTitle(title); }
bool Platform::copyText(const std::string& text) { return host_.copyText(text); }

void Platform::sleepSeconds(int seconds) {
    if (seconds <= 0) {
        host_.waitForKeyPress(-1);
        return;
    }
    // The count starts at the next tick of the clock, so the pause is a little
    // shorter or longer than whole ticks from now.
    const double now = host_.clockSeconds();
    const double nextTick = (std::floor(now * PcClockHz) + 1) / PcClockHz;
    const double end = nextTick + pauseTicks(seconds) / PcClockHz;
    host_.waitForKeyPress(end - now);
}

void Platform::playTune(std::string_view tune) { music_.playTune(tune); }

void Platform::endProgram() {
    music_.stop();
    throw ProgramEnd{0, EndReason::EndProgram, {}};
}

void Platform::fatalError(const std::string& message, const std::string& where, const std::string& hostDetail) {
    std::cerr << "wendle: " << message << " (" << where << ")" << (hostDetail.empty() ? "" : ": ") << hostDetail
              << '\n';
    if (display_.mode()) {
        display_.printText("", true);
        display_.printText(message + " (" + where + ")", true);
        display_.printText("Hit any key to return to system", false);
    }
    try {
        host_.idle(FatalErrorDelaySeconds);
        host_.clearKeystrokes();
        host_.waitForKeyPress(-1);
    } catch (const ProgramEnd&) {
        // The input ran out during the wait: the error still decides how the program ends.
    }
    music_.stop();
    throw ProgramEnd{1, EndReason::FatalError, message};
}

void Platform::service() { host_.service(); }

void Platform::endFrame() { host_.endFrame(); }

}  // namespace wendle
