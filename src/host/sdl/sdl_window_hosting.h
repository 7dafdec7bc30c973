// The desktop's window hosting: an SDL window host and SDL audio, whose volume and mute
// the window's keys set.
#pragma once

#include <memory>

#include "host/window_hosting.h"

namespace wendle {

std::unique_ptr<WindowHosting> makeSdlWindowHosting();

}  // namespace wendle
