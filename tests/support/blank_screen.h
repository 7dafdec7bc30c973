// A display in the play screen's mode with nothing drawn on it.
#pragma once

#include "platform/display.h"

namespace wendle::testing {

inline Display blankScreen() {
    Display display;
    display.setScreenMode(ScreenMode::Mode320x200x256);
    return display;
}

}  // namespace wendle::testing
