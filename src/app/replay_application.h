// The replay viewer's run (--replay): the game on the headless host, the viewer over it.
#pragma once

#include <chrono>

#include "app/application.h"
#include "app/command_line.h"
#include "host/window_hosting.h"

namespace wendle {

// Runs the replay the command line names; returns the program's exit status.
int runReplay(const CommandLine& line, const WindowHosting& window, const ApplicationParts& parts,
              RunObserver* observer, std::chrono::steady_clock::time_point started);

}  // namespace wendle
