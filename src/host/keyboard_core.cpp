// The shared keyboard's queue, press signal and repeats.
#include "host/keyboard_core.h"

namespace wendle {

// Collects keystrokes in a bounded queue that take empties from the front. Presses, typed
// characters and repeats all queue through give; presses and repeats also raise a signal that
// stays up until it is cleared.
void KeyboardCore::give(const std::string& keystroke) {
    // Counted even when the full queue drops the keystroke, since the key did give one.
    ++given_;
    if (queue_.size() < Capacity) queue_.push_back(keystroke);
}

void KeyboardCore::press(int keyId, std::optional<std::string> keystroke, Clock::time_point now) {
    pressed_ = true;
    // Must come before the next line, which moves the keystroke away.
    if (keystroke) give(*keystroke);
    typematic_.press(keyId, std::move(keystroke), now);
}

void KeyboardCore::typed(int keyId, const std::string& keystroke) {
    give(keystroke);
    typematic_.setKeystroke(keyId, keystroke);
}

void KeyboardCore::tick(Clock::time_point now) {
    const Typematic::Repeats repeats = typematic_.due(now);
    for (int i = 0; i < repeats.count; ++i) {
        pressed_ = true;
        if (repeats.keystroke) give(*repeats.keystroke);
    }
}

std::optional<std::string> KeyboardCore::take() {
    if (queue_.empty()) return std::nullopt;
    std::string keystroke = std::move(queue_.front());
    queue_.pop_front();
    return keystroke;
}

}  // namespace wendle
