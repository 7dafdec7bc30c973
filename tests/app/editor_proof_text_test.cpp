// The editor's proof text: what a test-play's polls are written as, and a proof from a
// share code put in the same form whenever it starts at the title as the editor's do.
#include "app/editor_proof_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wendle {
namespace {

using Kind = DemoStep::Kind;

DemoStep key(std::string keystroke, std::uint64_t count = 1) { return {Kind::Key, std::move(keystroke), count}; }
DemoStep gap(std::uint64_t count) { return {Kind::Empty, {}, count}; }

TEST(EditorProofText, PollsFollowTheMarkedHeadingAndTheStartKeys) {
    const ProofDemo proof = editorProofOfPolls(5, "LVl6.LVL", {key("p"), gap(6), key("a", 3)});
    EXPECT_EQ(proof.text,
              "# Level 6 (LVl6.LVL): made by the level editor; run with --warp 6\n"
              "1 1 n    # play, first character, normal mode\n"
              "# wendle demo: the results of the game's keyboard polls\n"
              "p .6 a*3\n");
    EXPECT_EQ(proof.steps, (std::vector<DemoStep>{key("1", 2), key("n"), key("p"), gap(6), key("a", 3)}));
}

TEST(EditorProofText, AProofFromTheTitleTakesTheEditorsFormAndKeepsItsSteps) {
    const std::vector<std::vector<DemoStep>> fromTheTitle{
        {key("1", 2), key("n"), key("p"), gap(6)},
        {key("1", 2), key("n", 3), gap(2)},  // the level's first polls are n too
        {key("1", 2), key("n")},             // no poll after the start keys
    };
    for (const std::vector<DemoStep>& steps : fromTheTitle) {
        const std::optional<ProofDemo> proof = editorProofOfSteps(0, "LVl1.LVL", steps);
        ASSERT_TRUE(proof.has_value()) << steps.size() << " steps";
        EXPECT_EQ(proof->steps, steps);
        EXPECT_EQ(proof->text.substr(0, proof->text.find('\n')),
                  "# Level 1 (LVl1.LVL): made by the level editor; run with --warp 1");
    }
}

TEST(EditorProofText, AProofThatStartsOtherwiseHasNoEditorsForm) {
    const std::vector<std::vector<DemoStep>> otherwise{
        {},
        {key("1"), key("n"), key("p")},
        {key("1", 3), key("n")},
        {key("1", 2), key("p")},
        {gap(1), key("1", 2), key("n")},
        {key("1", 2)},
    };
    for (const std::vector<DemoStep>& steps : otherwise) {
        EXPECT_FALSE(editorProofOfSteps(0, "LVl1.LVL", steps).has_value()) << steps.size() << " steps";
    }
}

}  // namespace
}  // namespace wendle
