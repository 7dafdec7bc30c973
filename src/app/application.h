// The whole program behind main: the command line, the host, the game and the files written at its end.
#pragma once

#include <string>
#include <vector>

namespace wendle {

class WindowHosting;

// args holds the program name first, as argv does. Returns the exit status: 0 after
// endProgram, the end of a demo or the time limit, 1 after a fatal error, 2 for a bad
// command line (or a demo file that cannot be read). window opens the host and sound
// of a run without --headless.
int runApplication(const std::vector<std::string>& args, const WindowHosting& window);

}  // namespace wendle
