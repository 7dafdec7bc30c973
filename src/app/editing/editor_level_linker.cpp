// Between the editor's grid and share codes: both hold a proof as the same demo steps.
#include "app/editing/editor_level_linker.h"

#include "app/command_line.h"
#include "app/editor_proof_text.h"
#include "app/settings_file.h"
#include "demo/demo_recorder.h"
#include "levels/level_catalogue.h"
#include "share/share_code.h"
#include "share/share_link.h"

namespace wendle {

std::string EditorLevelLinker::linkOf(int level, const GridCells& cells, const std::vector<DemoStep>* proof) const {
    // The editor counts levels from 0 and a shared level from 1, so level 0 is shared as 1.
    SharedLevel shared{level + 1, cells, std::nullopt};
    if (proof != nullptr) {
        try {
            shared.proof = *proof;
            return shareLinkOf(shareBase_, shareCodeOf(shared));
        } catch (const std::invalid_argument&) {
            shared.proof.reset();  // a proof no code can carry: the cells go alone
        }
    }
    // Reached with no proof, or after one was dropped. This call stands outside the try, so an
    // exception over the cells themselves goes to the caller.
    return shareLinkOf(shareBase_, shareCodeOf(shared));
}

std::string desktopShareBase(const CommandLine& line) {
    if (line.shareBase) return *line.shareBase;
    if (!line.headless) {
        if (const auto path = settingsPath()) {
            std::string base = loadSettings(*path).settings.shareBase;
            // An empty address in the settings counts as unset and falls through to the default.
            if (!base.empty()) return base;
        }
    }
    return std::string(DefaultShareBase);
}

SharedImport importOf(const SharedLevel& level, int editedLevel) {
    SharedImport imported{level.cells, std::nullopt};
    if (!level.proof) return imported;
    // The proof is named for the level being edited, which need not be the one the code was made
    // for.
    imported.proof = editorProofOfSteps(editedLevel, levelFileName(static_cast<float>(editedLevel)), *level.proof);
    // Steps that don't begin with the start keys are kept unchanged, and their text is written one
    // step to a line.
    if (!imported.proof) {
        std::string text;
        for (const DemoStep& step : *level.proof) text += demoStepText(step) + "\n";
        imported.proof = ProofDemo{*level.proof, std::move(text)};
    }
    return imported;
}

}  // namespace wendle
