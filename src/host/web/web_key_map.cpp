// The key table of the browser host.
#include "host/web/web_key_map.h"

#include <algorithm>
#include <array>

#include "platform/keystrokes.h"

namespace wendle {

namespace {

// A row fills either code or scanCode. A zero code is what sends the lookup to extendedKey, so no
// row can stand for the NUL character itself.
struct KeyEntry {
    std::string_view key;
    char code;            // the character, or 0 for an extended key
    int scanCode;         // for extended keys
    bool browserKeeps{};  // the game never reads it: the browser acts on it too
};

// Keep the size equal to the number of rows: a spare element would have an empty key and match an
// empty name. The function keys count up from ScanF1, so F3 is ScanF1 + 2.
constexpr std::array<KeyEntry, 18> KeyTable{{
    {"Escape", '\x1b', 0},
    {"Enter", '\r', 0},
    {"Backspace", '\b', 0},
    {"Tab", '\t', 0, true},
    {"ArrowUp", 0, keys::ScanUp},
    {"ArrowDown", 0, keys::ScanDown},
    {"ArrowLeft", 0, keys::ScanLeft},
    {"ArrowRight", 0, keys::ScanRight},
    {"F1", 0, keys::ScanF1 + 0, true},
    {"F2", 0, keys::ScanF1 + 1, true},
    {"F3", 0, keys::ScanF1 + 2, true},
    {"F4", 0, keys::ScanF1 + 3, true},
    {"F5", 0, keys::ScanF1 + 4, true},
    {"F6", 0, keys::ScanF1 + 5, true},
    {"F7", 0, keys::ScanF1 + 6, true},
    {"F8", 0, keys::ScanF1 + 7, true},
    {"F9", 0, keys::ScanF1 + 8, true},
    {"F10", 0, keys::ScanF1 + 9, true},
}};

constexpr char FirstPrintable = ' ';
constexpr char LastPrintable = '~';

}  // namespace

std::optional<std::string> namedWebKeystroke(std::string_view key) {
    for (const KeyEntry& entry : KeyTable) {
        if (entry.key != key) continue;
        return entry.code == 0 ? extendedKey(entry.scanCode) : std::string(1, entry.code);
    }
    return std::nullopt;
}

// A name without a row gives false, so WebHost::keyDown withholds a plain letter such as "a" from
// the browser but lets F5 through.
bool browserKeepsKey(std::string_view key) {
    return std::any_of(KeyTable.begin(), KeyTable.end(),
                       [key](const KeyEntry& entry) { return entry.key == key && entry.browserKeeps; });
}

std::optional<std::string> webKeystroke(std::string_view key, bool shortcutHeld) {
    // The table comes before the shortcut test, so Ctrl+Enter still gives "\r" while Ctrl+C gives
    // nothing.
    if (std::optional<std::string> named = namedWebKeystroke(key)) return named;
    // The size is in bytes: "Shift" has five and a UTF-8 "é" two, so both are refused. Testing it
    // first also keeps front() off an empty key.
    if (shortcutHeld || key.size() != 1 || key.front() < FirstPrintable || key.front() > LastPrintable) {
        return std::nullopt;
    }
    return std::string(key);
}

}  // namespace wendle
