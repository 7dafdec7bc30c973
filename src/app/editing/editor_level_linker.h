// The editor's share links: codes made and read as --share and --play-shared make and
// read them, with the page's address from the command line or the settings.
#pragma once

#include <string>

#include "editor/level_link.h"

namespace wendle {

struct CommandLine;
struct SharedLevel;

class EditorLevelLinker : public LevelLinker {
public:
    explicit EditorLevelLinker(std::string shareBase) : shareBase_(std::move(shareBase)) {}
    std::string linkOf(int level, const GridCells& cells, const std::vector<DemoStep>* proof) const override;

private:
    std::string shareBase_;
};

// The page's address for links (--share's, the editor's): --share-base, else (but in a
// headless run) the settings file's share_base, else the project's page.
std::string desktopShareBase(const CommandLine& line);

// What --import hands the editor opened on `editedLevel` (0 to 21): the code's cells and
// its proof, with the text a save writes of it: the editor's own form when the proof
// starts at the title as the editor's do, so the save is a proof like any the editor made.
SharedImport importOf(const SharedLevel& level, int editedLevel);

}  // namespace wendle
