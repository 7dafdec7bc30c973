// The QWERTY places of the browser's key codes.
#include "host/key_positions.h"

namespace wendle {

namespace {

constexpr std::string_view LetterPrefix = "Key";
constexpr std::string_view DigitPrefix = "Digit";

// The one character after `prefix` when it lies in first..last.
std::optional<char> characterAfter(std::string_view code, std::string_view prefix, char first, char last) {
    if (code.size() != prefix.size() + 1 || !code.starts_with(prefix)) return std::nullopt;
    const char c = code.back();
    if (c < first || c > last) return std::nullopt;
    return c;
}

}  // namespace

std::optional<char> qwertyCharacterAt(std::string_view code) {
    if (code == "Space") return ' ';
    if (const std::optional<char> letter = characterAfter(code, LetterPrefix, 'A', 'Z'))
        return static_cast<char>(*letter - 'A' + 'a');
    return characterAfter(code, DigitPrefix, '0', '9');
}

std::string positionKeystroke(char qwerty, bool upperCase) {
    const bool letter = qwerty >= 'a' && qwerty <= 'z';
    return std::string(1, letter && upperCase ? static_cast<char>(qwerty - 'a' + 'A') : qwerty);
}

}  // namespace wendle
