// The editor holds a proof as demo steps: a proof file is read into them once, every
// check replays them, a link carries them, and an imported proof is saved as its text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "demo/demo_script.h"
#include "demo/proof_replayer.h"
#include "editor/editor.h"
#include "editor/status.h"
#include "game/game.h"
#include "host/disk_file_system.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "support/file_bytes.h"
#include "support/scripted_host.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

using testing::fileBytes;
using testing::ScriptedHost;
using testing::TempDataFolder;
namespace fs = std::filesystem;

// Says every proof holds, and keeps the steps it was asked about.
class RecordingReplayer : public ProofReplayer {
public:
    // An empty proof is enough, since none of these tests looks at a demo made from polls.
    ProofDemo demoFor(int, std::string_view, const std::vector<std::string>&) const override { return {}; }
    bool completes(int, std::string_view, const std::vector<DemoStep>& steps) const override {
        checked.push_back(steps);
        return true;
    }
    bool wholeGameCompletes(int, std::string_view, const std::vector<DemoStep>&) const override { return true; }

    // Mutable because completes is const in the interface. The list grows with each check, in call
    // order, for as long as the fixture lives.
    mutable std::vector<std::vector<DemoStep>> checked;
};

class RecordingLinker : public LevelLinker {
public:
    std::string linkOf(int, const GridCells&, const std::vector<DemoStep>* proof) const override {
        // The steps are copied so that they can be compared after the editor has ended. A null
        // proof becomes nullopt, which keeps a link without a proof distinct from one whose proof
        // has no steps.
        linkedProof = proof != nullptr ? std::optional<std::vector<DemoStep>>(*proof) : std::nullopt;
        return "https://example.org/";
    }

    mutable std::optional<std::vector<DemoStep>> linkedProof;
};

class EditorProofSteps : public ::testing::Test {
protected:
    // Works on a copy of the data folder, so a test can overwrite or remove the proof file without
    // changing the source data.
    EditorProofSteps() {
        fs::copy(WENDLE_SOURCE_DATA, data.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    fs::path proofFile() const { return data.path() / "demos" / "level01.demo"; }

    // Runs one whole editor session on level 0 with the given keys. Running out of keys ends the
    // session with ProgramEnd, which is caught so that the status filled in so far can be
    // returned. The replayer and linker belong to the fixture, so what they recorded is still
    // there afterwards.
    EditorStatus edit(const std::vector<std::string>& keys, std::optional<SharedImport> imported = std::nullopt) {
        ScriptedHost host;
        for (const std::string& key : keys) host.type(key);
        host.endWhenQueueEmpty(true);
        Platform platform(host, DataFolder(data.path()));
        GameSession session;
        EditorStatus status;
        EditorSetup setup{.level = 0, .files = files.get(), .replayer = &replayer};
        setup.linker = &linker;
        setup.imported = std::move(imported);
        try {
            runEditor(platform, session, status, setup);
        } catch (const ProgramEnd&) {}
        return status;
    }

    TempDataFolder data;
    std::unique_ptr<FileSystem> files = makeDiskFileSystem();
    RecordingReplayer replayer;
    RecordingLinker linker;
};

TEST_F(EditorProofSteps, TheProofFilesStepsAreWhatEveryCheckAndTheLinkCarry) {
    const std::vector<DemoStep> steps = parseDemo(fileBytes(proofFile()), "level01.demo");
    const EditorStatus status = edit({"l"});
    EXPECT_TRUE(status.proven);
    // Without this, the loop below would pass with nothing checked.
    ASSERT_FALSE(replayer.checked.empty());
    for (const std::vector<DemoStep>& checked : replayer.checked) EXPECT_EQ(checked, steps);
    EXPECT_EQ(linker.linkedProof, steps);
}

TEST_F(EditorProofSteps, AProofFileNoDemoReadsProvesNothing) {
    // A count of zero makes the token invalid, so the whole file fails to parse.
    std::ofstream(proofFile(), std::ios::binary | std::ios::trunc) << "p*0\n";
    const EditorStatus status = edit({"l"});
    EXPECT_FALSE(status.proven);
    // This replayer would have accepted anything, so the unproven status must come from the
    // unreadable file and not from a failed replay.
    EXPECT_TRUE(replayer.checked.empty());
    EXPECT_EQ(linker.linkedProof, std::nullopt);
    EXPECT_NE(status.message.find("Link without a proof"), std::string::npos) << status.message;
}

TEST_F(EditorProofSteps, AnImportedProofIsCheckedAsStepsAndSavedAsItsText) {
    // With the old proof gone, the file read at the end can only have been written by this
    // session's save.
    fs::remove(proofFile());
    const std::vector<DemoStep> steps{{DemoStep::Kind::Key, "1", 2}, {DemoStep::Kind::Key, "n", 1}};
    // The text parses to the same steps but is not how the recorder would write them: it would put
    // 1*2 n under its own header. Matching these exact bytes at the end therefore shows that the
    // imported text was saved and not rebuilt from the steps.
    SharedImport imported{GridCells{}, ProofDemo{steps, "# the imported proof\n1 1 n\n"}};
    imported.cells.fill('3');
    const EditorStatus status = edit({"s"}, imported);
    EXPECT_TRUE(status.proven);
    ASSERT_FALSE(replayer.checked.empty());  // the import's check, then the saved file's
    for (const std::vector<DemoStep>& checked : replayer.checked) EXPECT_EQ(checked, steps);
    EXPECT_EQ(fileBytes(proofFile()), "# the imported proof\n1 1 n\n");
}

}  // namespace
}  // namespace wendle
