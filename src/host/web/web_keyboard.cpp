// Key events of the browser host.
#include "host/web/web_keyboard.h"

#include <emscripten.h>

#include <functional>
#include <optional>
#include <string>

#include "host/key_positions.h"
#include "host/web/web_key_map.h"
#include "platform/keystrokes.h"

namespace wendle {

namespace {

struct ArrowLetter {
    std::string_view key;
    const char* letter;
};

// The letters of the play loop: "q" up, "a" down, "o" left, "p" right.
constexpr ArrowLetter ArrowLetters[] = {
    {"ArrowUp", "q"},
    {"ArrowDown", "a"},
    {"ArrowLeft", "o"},
    {"ArrowRight", "p"},
};

// The test hook's record of the keystroke of every key that went down, in hex, the newest
// last: the browser test compares it with the window's keystrokes for the same keys.
std::string keystrokeLog;
constexpr std::size_t KeystrokeLogLimit = 4096;

void logKeystroke(const std::string& keystroke) {
    static constexpr char Digits[] = "0123456789abcdef";
    if (!keystrokeLog.empty()) keystrokeLog += ' ';
    for (const char c : keystroke) {
        const auto byte = static_cast<unsigned char>(c);
        keystrokeLog += Digits[byte >> 4];
        keystrokeLog += Digits[byte & 0xf];
    }
    if (keystrokeLog.size() > KeystrokeLogLimit) keystrokeLog.erase(0, keystrokeLog.size() - KeystrokeLogLimit);
}

}  // namespace

int WebKeyboard::keyId(std::string_view code) { return static_cast<int>(std::hash<std::string_view>{}(code)); }

std::optional<std::string> WebKeyboard::keystrokeFor(const WebKeyEvent& event) const {
    if (arrowKeysSteer_) {
        for (const ArrowLetter& arrow : ArrowLetters) {
            if (arrow.key == event.key) return std::string(arrow.letter);
        }
    }
    if (keysByPosition_ && !event.shortcutHeld) {
        // The case a letter takes is the one the layout typed: Shift and Caps Lock are in `key`.
        const bool upperCase = event.key.size() == 1 && event.key.front() >= 'A' && event.key.front() <= 'Z';
        if (const std::optional<char> qwerty = qwertyCharacterAt(event.code))
            return positionKeystroke(*qwerty, upperCase);
    }
    if (viewerKeys_ && event.key == "Home") return extendedKey(keys::ScanHome);
    if (viewerKeys_ && event.key == "End") return extendedKey(keys::ScanEnd);
    return webKeystroke(event.key, event.shortcutHeld);
}

bool WebKeyboard::keyDown(const WebKeyEvent& event, Clock::time_point now) {
    std::optional<std::string> keystroke = keystrokeFor(event);
    const bool gameKey = keystroke.has_value();
    // The browser's repeats are ignored: the typematic makes the game's own.
    if (!event.repeat) {
        if (keystroke) logKeystroke(*keystroke);
        core_.press(keyId(event.code), std::move(keystroke), now);
    }
    return gameKey;
}

}  // namespace wendle

extern "C" EMSCRIPTEN_KEEPALIVE const char* wendleKeystrokeLog() { return wendle::keystrokeLog.c_str(); }
