// Keystrokes as the game reads them: one character, or code 0 and a scan code.
#pragma once

#include <string>

namespace wendle {

inline std::string extendedKey(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

namespace keys {
inline const std::string Escape{"\x1b"};
inline const std::string Enter{"\r"};
inline const std::string Backspace{"\b"};
inline const std::string Tab{"\t"};
inline const std::string Space{" "};
constexpr int ScanUp = 72;
constexpr int ScanDown = 80;
constexpr int ScanLeft = 75;
constexpr int ScanRight = 77;
constexpr int ScanHome = 71;  // Home and End: given only to the replay viewer, the game reads neither
constexpr int ScanEnd = 79;
constexpr int ScanF1 = 59;  // F1 to F10 are 59 to 68
}  // namespace keys

}  // namespace wendle
