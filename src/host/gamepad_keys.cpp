// The gamepad's default keys.
#include "host/gamepad_keys.h"

#include <algorithm>

namespace wendle {

// Checks button names by exact, case-sensitive match against the fixed table, and supplies the
// starting map of buttons to keystrokes.
bool isGamepadButtonName(std::string_view name) {
    return std::find(GamepadButtonNames.begin(), GamepadButtonNames.end(), name) != GamepadButtonNames.end();
}

ButtonKeys defaultButtonKeys() {
    return {{"dpup", "q"}, {"dpdown", "a"}, {"dpleft", "o"}, {"dpright", "p"}, {"a", " "}};
}

}  // namespace wendle
