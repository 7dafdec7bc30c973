// Which key events are the pause's.
#include "host/web/web_pause_keys.h"

#include <cctype>
#include <string_view>

namespace wendle {

namespace {

// web/page/gamepad.js names a button "Gamepad<pad>/<button>" (Start is button 9), and
// web/page/keys.js puts "Page" before every code of the page's own controls.
constexpr std::string_view GamepadCodePrefix = "PageGamepad";
constexpr std::string_view StartButtonSuffix = "/9";

bool isPadStart(std::string_view code) {
    if (!code.starts_with(GamepadCodePrefix) || !code.ends_with(StartButtonSuffix)) return false;
    const std::string_view pad =
        code.substr(GamepadCodePrefix.size(), code.size() - GamepadCodePrefix.size() - StartButtonSuffix.size());
    if (pad.empty()) return false;
    for (const char c : pad) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
}

}  // namespace

PauseKey pauseKeyOf(const char* key, const char* code) {
    if (std::string_view(key) == "Pause") return PauseKey::Pause;
    if (isPadStart(code)) return PauseKey::PadStart;
    return PauseKey::None;
}

}  // namespace wendle
