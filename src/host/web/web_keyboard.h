// The page's keyboard: key events into the keystroke queue, the key-press signal and the
// game's own typematic, as the window's keyboard does.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "host/typematic.h"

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
    // Like a PC's type-ahead buffer: 15 keystrokes wait at most, more are dropped.
    static constexpr std::size_t Capacity = 15;

    // True when the key belongs to the game, so the page must not act on it (scroll,
    // move the focus, open a browser panel).
    bool keyDown(const WebKeyEvent& event, Clock::time_point now);
    void keyUp(std::string_view code) { typematic_.release(keyId(code)); }
    void tick(Clock::time_point now);  // the typematic's repeats

    std::optional<std::string> take();
    void clear() { queue_.clear(); }
    bool empty() const { return queue_.empty(); }

    void clearPressSignal() { pressed_ = false; }
    bool pressSignalled() const { return pressed_; }
    // Grows with every keystroke a key gives, so a wait can tell a press that gave none.
    std::uint64_t keystrokesGiven() const { return given_; }

    void releaseAll() { typematic_.releaseAll(); }
    // The arrow keys give the letters the game steers with instead of their own keystrokes.
    void setArrowKeysSteer(bool on) { arrowKeysSteer_ = on; }

private:
    static int keyId(std::string_view code);
    std::optional<std::string> keystrokeFor(const WebKeyEvent& event) const;
    void give(const std::string& keystroke);

    std::deque<std::string> queue_;
    bool pressed_ = false;
    std::uint64_t given_ = 0;
    bool arrowKeysSteer_ = false;
    Typematic typematic_;
};

}  // namespace wendle
