// The editor's setup, built once for every program that runs it.
#include "app/editing/editor_wiring.h"

#include "app/command_line.h"
#include "platform/file_system.h"
#include "share/share_code.h"

namespace wendle {

EditorWiring::EditorWiring(const CommandLine& line, std::unique_ptr<FileSystem> files, std::string shareBase,
                           const SharedLevel* imported)
    : line_(line), files_(std::move(files)), replayer_(line.dataFolder), linker_(std::move(shareBase)) {
    // The edited level is dereferenced unchecked, so a command line that imports must also name a
    // level to edit.
    if (imported != nullptr) imported_ = importOf(*imported, *line.editLevel);
}

EditorSetup EditorWiring::setup() const {
    // The setup borrows the files, replayer and linker, while the import is copied, so a later
    // call still finds it here.
    EditorSetup setup{.level = *line_.editLevel, .files = files_.get(), .replayer = &replayer_};
    setup.copyFrom = line_.copyFrom;
    setup.linker = &linker_;
    setup.imported = imported_;
    setup.assisted = line_.assisted();
    return setup;
}

}  // namespace wendle
