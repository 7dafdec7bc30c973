// The gamepad's default keys.
#include "host/gamepad_keys.h"

#include <algorithm>

namespace wendle {

// Checks button names by exact match, so upper and lower case differ, and builds a new default map
// on each call for the caller to own.
bool isGamepadButtonName(std::string_view name) {
    return std::find(GamepadButtonNames.begin(), GamepadButtonNames.end(), name) != GamepadButtonNames.end();
}

ButtonKeys defaultButtonKeys() {
    return {{"dpup", "q"},  {"dpdown", "a"}, {"dpleft", "o"}, {"dpright", "p"},   {"a", " "},
            {"start", "1"}, {"y", "y"},      {"b", "n"},      {"back", EscapeKey}};
}

}  // namespace wendle
