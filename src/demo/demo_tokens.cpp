// The named-key table of demo files, walked both ways.
#include "demo/demo_tokens.h"

#include <array>

#include "platform/keystrokes.h"

namespace wendle {

namespace {

// Translates between demo tokens and keystroke strings through one table, so reading and recording
// agree on the names. Characters that stand for themselves have no row and are decided by
// isPlainDemoCharacter; the table covers the others the format can express, including the four
// characters it uses itself.
struct NamedKey {
    std::string_view name;
    char code;     // the character, or 0 for an extended key
    int scanCode;  // for extended keys
};

// Keep the size equal to the number of rows: a spare row would be zeroed, and its empty name would
// match the empty key part of *3.
constexpr std::array<NamedKey, 23> NamedKeys{{
    {"<space>", ' ', 0},
    {"<esc>", '\x1b', 0},
    {"<enter>", '\r', 0},
    {"<tab>", '\t', 0},
    {"<backspace>", '\b', 0},
    {"<hash>", '#', 0},
    {"<dot>", '.', 0},
    {"<lt>", '<', 0},
    {"<star>", '*', 0},
    {"<up>", 0, keys::ScanUp},
    {"<down>", 0, keys::ScanDown},
    {"<left>", 0, keys::ScanLeft},
    {"<right>", 0, keys::ScanRight},
    {"<f1>", 0, keys::ScanF1 + 0},
    {"<f2>", 0, keys::ScanF1 + 1},
    {"<f3>", 0, keys::ScanF1 + 2},
    {"<f4>", 0, keys::ScanF1 + 3},
    {"<f5>", 0, keys::ScanF1 + 4},
    {"<f6>", 0, keys::ScanF1 + 5},
    {"<f7>", 0, keys::ScanF1 + 6},
    {"<f8>", 0, keys::ScanF1 + 7},
    {"<f9>", 0, keys::ScanF1 + 8},
    {"<f10>", 0, keys::ScanF1 + 9},
}};

std::string keystrokeOf(const NamedKey& key) {
    return key.code == 0 ? extendedKey(key.scanCode) : std::string(1, key.code);
}

}  // namespace

std::optional<std::string> keystrokeForName(std::string_view token) {
    for (const NamedKey& key : NamedKeys) {
        if (key.name == token) return keystrokeOf(key);
    }
    return std::nullopt;
}

// Bytes above 0x7F fail whether char is signed or not: as negative values at the first test,
// otherwise at the second.
bool isPlainDemoCharacter(char c) { return c > ' ' && c < '\x7f' && c != '#' && c != '.' && c != '<' && c != '*'; }

std::optional<std::string> demoTokenForKeystroke(const std::string& keystroke) {
    if (keystroke.size() == 1 && isPlainDemoCharacter(keystroke[0])) return keystroke;
    for (const NamedKey& key : NamedKeys) {
        if (keystrokeOf(key) == keystroke) return std::string(key.name);
    }
    return std::nullopt;
}

}  // namespace wendle
