// Key events of the browser host.
#include "host/web/web_keyboard.h"

#include <functional>

#include "host/web/web_key_map.h"

namespace wendle {

int WebKeyboard::keyId(std::string_view code) { return static_cast<int>(std::hash<std::string_view>{}(code)); }

void WebKeyboard::give(const std::string& keystroke) {
    ++given_;
    if (queue_.size() < Capacity) queue_.push_back(keystroke);
}

bool WebKeyboard::keyDown(const WebKeyEvent& event, Clock::time_point now) {
    const std::optional<std::string> keystroke = webKeystroke(event.key, event.shortcutHeld);
    // The browser's repeats are ignored: the typematic makes the game's own.
    if (!event.repeat) {
        pressed_ = true;
        if (keystroke) give(*keystroke);
        typematic_.press(keyId(event.code), keystroke, now);
    }
    return keystroke.has_value();
}

void WebKeyboard::tick(Clock::time_point now) {
    const Typematic::Repeats repeats = typematic_.due(now);
    for (int i = 0; i < repeats.count; ++i) {
        pressed_ = true;
        if (repeats.keystroke) give(*repeats.keystroke);
    }
}

std::optional<std::string> WebKeyboard::take() {
    if (queue_.empty()) return std::nullopt;
    std::string keystroke = std::move(queue_.front());
    queue_.pop_front();
    return keystroke;
}

}  // namespace wendle
