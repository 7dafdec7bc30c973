// The page programs' shared entry.
#include "programs/page/page_entry.h"

#include <exception>
#include <variant>

#include "host/headless/replay_turns.h"
#include "host/web/web_page.h"
#include "programs/page/page_run_watch.h"

namespace wendle {
namespace {

// Lives on after main returns: the page's hook still reports the ended run.
PageRunWatch pageWatch;

}  // namespace

int pageMain(int argc, char** argv) {
    // A proof check (a shared level's, a run link's, the editor's) replays on the page's
    // own thread: it gives the browser its turns as the game's waits do.
    setReplayTurn(web_page::yieldTurn);
    try {
        return runPage({argv, argv + argc});
    } catch (const std::exception& error) {
        web_page::showMessage(std::string("wendle: ") + error.what());
        return 1;
    }
}

std::optional<CommandLine> pageCommandLine(const std::vector<std::string>& args, int& status) {
    auto parsed = parseCommandLine(args);
    if (const auto* exit = std::get_if<CommandLineExit>(&parsed)) {
        web_page::showMessage(exit->error.empty() ? exit->output : exit->error);
        status = exit->status;
        return std::nullopt;
    }
    return std::get<CommandLine>(std::move(parsed));
}

int runWatched(const std::vector<std::string>& args, const WindowHosting& window, const ApplicationParts& parts) {
    const int status = runApplication(args, window, parts, &pageWatch);
    web_page::programEnded(status, pageWatch.endReason());
    return status;
}

}  // namespace wendle
