// Between the editor's grid and share codes: demo text one way, proof steps the other.
#include "app/editing/editor_level_linker.h"

#include "app/command_line.h"
#include "app/settings_file.h"
#include "app/shared_levels.h"
#include "demo/demo_recorder.h"
#include "demo/demo_script.h"
#include "share/share_code.h"
#include "share/share_link.h"

namespace wendle {

std::string EditorLevelLinker::linkOf(int level, const GridCells& cells, const std::string* proofDemo) const {
    SharedLevel shared{level + 1, cells, std::nullopt};
    if (proofDemo != nullptr) {
        try {
            shared.proof = proofStepsOf(parseDemo(*proofDemo, "the proof"));
            return shareLinkOf(shareBase_, shareCodeOf(shared));
        } catch (const std::exception&) {
            shared.proof.reset();  // a proof no code can carry: the cells go alone
        }
    }
    return shareLinkOf(shareBase_, shareCodeOf(shared));
}

std::string desktopShareBase(const CommandLine& line) {
    if (line.shareBase) return *line.shareBase;
    if (!line.headless) {
        if (const auto path = settingsPath()) {
            std::string base = loadSettings(*path).settings.shareBase;
            if (!base.empty()) return base;
        }
    }
    return std::string(DefaultShareBase);
}

SharedImport importOf(const std::string& codeOrLink) {
    const SharedLevel level = readShareCode(shareCodeInText(codeOrLink));
    SharedImport imported{level.cells, std::nullopt};
    if (level.proof) {
        std::string text;
        for (const DemoStep& step : demoStepsOf(*level.proof)) text += demoStepText(step) + "\n";
        imported.proofDemo = std::move(text);
    }
    return imported;
}

}  // namespace wendle
