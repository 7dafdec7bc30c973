// The browser build's entry: the page's parameters arrive as a command line, which the
// desktop's own parser checks before the game starts in the page.
#include <string>
#include <vector>

#include "host/web/web_window_hosting.h"
#include "programs/page/page_bests.h"
#include "programs/page/page_entry.h"

namespace wendle {

int runPage(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    keepPageText(takeKeptText(args));
    int status = 0;
    if (!pageCommandLine(args, status)) return status;
    const WebWindowHosting window;
    // The page has no settings file and no level editor: it carries neither. Its bests
    // are the page's storage.
    ApplicationParts parts;
    parts.openBests = &openPageBests;
    parts.dataChanges = DataChanges::Never;
    return runWatched(args, window, parts);
}

}  // namespace wendle

int main(int argc, char** argv) { return wendle::pageMain(argc, argv); }
