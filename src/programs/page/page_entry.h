// What the play page and the editor's page share: main's guard, the command line's early
// exits shown on the page, and the run watched by the page's test hook.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "host/window_hosting.h"

namespace wendle {

// Each page program's own: the game or the editor on the page's parameters; its status.
int runPage(const std::vector<std::string>& args);

// main's body: runPage on the command line; what escapes it is shown on the page.
int pageMain(int argc, char** argv);

// The command line, or nothing when the program stops before the game starts (--help, a
// bad parameter): the page has then been told why, and `status` is the exit status.
std::optional<CommandLine> pageCommandLine(const std::vector<std::string>& args, int& status);

// The application in the page, watched for the test hook; the page is told how it ended.
int runWatched(const std::vector<std::string>& args, const WindowHosting& window, const ApplicationParts& parts);

}  // namespace wendle
