// The browser build's entry: the page's parameters arrive as a command line, which the
// desktop's own parser checks before the game starts in the page.
#include <exception>
#include <string>
#include <variant>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "programs/page/page_run_watch.h"
#include "host/web/web_page.h"
#include "host/web/web_window_hosting.h"

// Everything on the game's stack lives in namespace wendle: only its functions (and
// main) are built to be suspended (asyncify_only.json).
namespace wendle {
namespace {

// Lives on after main returns: the page's hook still reports the ended run.
PageRunWatch pageWatch;

int runPage(const std::vector<std::string>& args) {
    const auto parsed = wendle::parseCommandLine(args);
    if (const auto* exit = std::get_if<wendle::CommandLineExit>(&parsed)) {
        wendle::web_page::showMessage(exit->error.empty() ? exit->output : exit->error);
        return exit->status;
    }
    const wendle::WebWindowHosting window;
    // The page has no settings file and no level editor: it carries neither.
    const int status = wendle::runApplication(args, window, wendle::ApplicationParts{}, &pageWatch);
    wendle::web_page::programEnded(status, pageWatch.endReason());
    return status;
}

}  // namespace
}  // namespace wendle

int main(int argc, char** argv) {
    try {
        return wendle::runPage({argv, argv + argc});
    } catch (const std::exception& error) {
        wendle::web_page::showMessage(std::string("wendle: ") + error.what());
        return 1;
    }
}
