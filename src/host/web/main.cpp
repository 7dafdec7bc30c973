// The browser build's entry: the page's parameters arrive as a command line, which the
// desktop's own parser checks before the game starts in the page.
#include <string>
#include <variant>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "host/web/page_run_watch.h"
#include "host/web/web_page.h"
#include "host/web/web_window_hosting.h"

namespace {

// Lives on after main returns: the page's hook still reports the ended run.
wendle::PageRunWatch pageWatch;

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    const auto parsed = wendle::parseCommandLine(args);
    if (const auto* exit = std::get_if<wendle::CommandLineExit>(&parsed)) {
        wendle::web_page::showMessage(exit->error.empty() ? exit->output : exit->error);
        return exit->status;
    }
    const wendle::WebWindowHosting window;
    const int status = wendle::runApplication(args, window, &pageWatch);
    wendle::web_page::programEnded(status, pageWatch.endReason());
    return status;
}
