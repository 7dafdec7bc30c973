// Key events of the browser host.
#include "host/web/web_keyboard.h"

#include <functional>
#include <optional>
#include <string>

#include "host/web/web_key_map.h"

namespace wendle {

int WebKeyboard::keyId(std::string_view code) { return static_cast<int>(std::hash<std::string_view>{}(code)); }

bool WebKeyboard::keyDown(const WebKeyEvent& event, Clock::time_point now) {
    std::optional<std::string> keystroke = webKeystroke(event.key, event.shortcutHeld);
    const bool gameKey = keystroke.has_value();
    // The browser's repeats are ignored: the typematic makes the game's own.
    if (!event.repeat) core_.press(keyId(event.code), std::move(keystroke), now);
    return gameKey;
}

}  // namespace wendle
