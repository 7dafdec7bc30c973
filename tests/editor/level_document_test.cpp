// The level document's proof through the replay seam: a save keeps the grid proven while
// a proof still completes what was written, and writes a proof only when the disk lacks it.
#include "editor/level_document.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "editor/messages.h"
#include "demo/demo_recorder.h"
#include "demo/proof_replayer.h"
#include "editor/status.h"
#include "levels/level_text.h"
#include "platform/data_folder.h"
#include "support/crash_file_system.h"

namespace wendle {
namespace {

using testing::CrashFileSystem;

constexpr char Lava = '2';

// A demo here is the cells its route walks, each a held key whose count is the cell's
// index plus one: it completes a level while none of them is lava, as a real route dies
// in lava and nowhere else.
std::vector<DemoStep> routeSteps(const std::vector<std::string>& cells) {
    std::vector<DemoStep> steps;
    for (const std::string& cell : cells) {
        steps.push_back({DemoStep::Kind::Key, "x", std::stoull(cell) + 1});
        steps.push_back({DemoStep::Kind::Empty, {}, 1});
    }
    return steps;
}

std::string routeText(const std::vector<std::string>& cells) { return demoTextOf(routeSteps(cells)); }

class RouteReplayer : public ProofReplayer {
public:
    ProofDemo demoFor(int, std::string_view, const std::vector<std::string>& polls) const override {
        return {routeSteps(polls), routeText(polls)};
    }
    bool completes(int, std::string_view levelText, const std::vector<DemoStep>& steps) const override {
        std::vector<std::string> items;
        std::istringstream lines{std::string(levelText)};
        for (std::string line; std::getline(lines, line);) items.push_back(line.substr(0, line.find('\r')));
        for (const DemoStep& step : steps) {
            if (step.kind != DemoStep::Kind::Key) continue;
            const std::size_t cell = step.count - 1;
            if (cell >= items.size() || items[cell] == std::string(1, Lava)) return false;
        }
        return true;
    }
    bool wholeGameCompletes(int, std::string_view, const std::vector<DemoStep>&) const override { return true; }
};

const std::string DiskRoute = routeText({"0", "12", "24"});  // down the first column

// A grass level whose proof on disk walks the first column, opened.
struct OpenedLevel {
    OpenedLevel() {
        files.put(document.path(), levelFileText(grassGrid()));
        files.put(proofPath, DiskRoute);
        document.open();
    }

    void setLava(CellPlace place) { document.setCell(place, Lava, false); }

    const DataFolder data{"/nowhere"};  // no such folder: the level is new where the game looks
    const std::filesystem::path proofPath = data.root() / "demos" / "level01.demo";
    CrashFileSystem files;
    RouteReplayer replayer;
    EditorSetup setup{.level = 0, .files = &files, .replayer = &replayer};
    EditorStatus status;
    EditorMessages messages{status};
    LevelDocument document{data, setup, messages};
};

TEST(LevelDocumentProof, ASaveOffTheRouteKeepsTheProofOnDiskAsItIs) {
    OpenedLevel level;
    ASSERT_TRUE(level.document.proven());
    level.setLava({5, 5});
    EXPECT_FALSE(level.document.proven());  // unsaved: not yet replayed
    ASSERT_TRUE(level.document.save());
    EXPECT_TRUE(level.document.proven());
    EXPECT_EQ(level.files.contents(level.proofPath), std::string(DiskRoute));
    EXPECT_FALSE(level.files.contents(level.proofPath.string() + ".bak")) << "nothing to write again";
}

TEST(LevelDocumentProof, ASaveOnTheRouteIsNotProven) {
    OpenedLevel level;
    level.setLava({0, 1});
    ASSERT_TRUE(level.document.save());
    EXPECT_FALSE(level.document.proven());
    EXPECT_EQ(level.status.message, "Saved LVl1.LVL. Failing demos: level 1.");
}

// A test-play's proof on an unsaved grid is the newer one: it goes to disk with the save
// that it still completes. Where it fails, the one on disk may still hold.
TEST(LevelDocumentProof, ASaveKeepsTheNewerProofFirstAndWritesIt) {
    struct Case {
        CellPlace lava;
        bool proven;
        std::string proofOnDisk;
        bool written;  // the newer proof went to disk, the one it replaced to .bak
    };
    const Case cases[] = {
        {.lava = {5, 5},
         .proven = true,
         .proofOnDisk = routeText({"0", "1", "2"}),
         .written = true},                                                              // off both routes
        {.lava = {2, 0}, .proven = true, .proofOnDisk = DiskRoute, .written = false},   // on the newer route only
        {.lava = {0, 0}, .proven = false, .proofOnDisk = DiskRoute, .written = false},  // on both
    };
    for (const Case& c : cases) {
        OpenedLevel level;
        level.document.setCell({11, 9}, '3', false);
        level.document.proveCompletion({"0", "1", "2"}, level.document.levelText());  // along the first row
        ASSERT_TRUE(level.document.proven());
        level.setLava(c.lava);
        ASSERT_TRUE(level.document.save());
        const std::string where = std::to_string(c.lava.column) + "," + std::to_string(c.lava.row);
        EXPECT_EQ(level.document.proven(), c.proven) << where;
        EXPECT_EQ(level.files.contents(level.proofPath), std::string(c.proofOnDisk)) << where;
        EXPECT_EQ(level.files.contents(level.proofPath.string() + ".bak").has_value(), c.written) << where;
    }
}

}  // namespace
}  // namespace wendle
