// The editor's share links on the desktop: codes made and read as --share and
// --play-shared make and read them, with the page's address from the command line or
// the settings.
#pragma once

#include <string>

#include "editor/level_link.h"

namespace wendle {

struct CommandLine;

class EditorLevelLinker : public LevelLinker {
public:
    explicit EditorLevelLinker(std::string shareBase) : shareBase_(std::move(shareBase)) {}
    std::string linkOf(int level, const GridCells& cells, const std::string* proofDemo) const override;

private:
    std::string shareBase_;
};

// The page's address for links (--share's, the editor's): --share-base, else (but in a
// headless run) the settings file's share_base, else the project's page.
std::string desktopShareBase(const CommandLine& line);

// What --import hands the editor: the code's cells and its proof as demo text. The code
// was checked before the program started.
SharedImport importOf(const std::string& codeOrLink);

}  // namespace wendle
