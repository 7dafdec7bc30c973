// The page's keyboard events: the browser's key-downs and key-ups as presses and releases
// of the shared keyboard core, as the window's keyboard does.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "host/keyboard_core.h"

namespace wendle {

struct WebKeyEvent {
    std::string_view key;       // KeyboardEvent.key: what the key types or its name
    std::string_view code;      // KeyboardEvent.code: the physical key
    bool repeat = false;        // the browser's own repeat
    bool shortcutHeld = false;  // Ctrl or the system key
};

class WebKeyboard {
public:
    using Clock = std::chrono::steady_clock;

    explicit WebKeyboard(KeyboardCore& core) : core_(core) {}

    // True when the key belongs to the game, so the page must not act on it (scroll,
    // move the focus, open a browser panel).
    bool keyDown(const WebKeyEvent& event, Clock::time_point now);
    void keyUp(std::string_view code) { core_.release(keyId(code)); }
    // The arrow keys give the letters the game steers with instead of their own keystrokes.
    void setArrowKeysSteer(bool on) { arrowKeysSteer_ = on; }
    // The letters, digits and space are read by KeyboardEvent.code at their QWERTY places.
    void setKeysByPosition(bool on) { keysByPosition_ = on; }
    // Home and End give keystrokes, for the replay viewer (the game itself has no use for them).
    void setViewerKeys(bool on) { viewerKeys_ = on; }

private:
    static int keyId(std::string_view code);
    std::optional<std::string> keystrokeFor(const WebKeyEvent& event) const;

    KeyboardCore& core_;
    bool arrowKeysSteer_ = false;
    bool keysByPosition_ = false;
    bool viewerKeys_ = false;
};

}  // namespace wendle
