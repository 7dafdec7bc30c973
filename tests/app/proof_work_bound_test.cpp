// A share code's proof is checked within a bound on its work: a proof that holds a key
// at a menu or replays the title again and again is refused unchecked, with a note that
// says why, while every shipped level's proof still holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/proof_replay.h"
#include "app/shared_levels.h"
#include "share/share_code.h"
#include "share/shared_level_file.h"
#include "support/file_bytes.h"

namespace wendle {
namespace {

using Kind = DemoStep::Kind;

DemoStep held(std::string keystroke) { return {Kind::Key, std::move(keystroke), MaxStepCount}; }
DemoStep key(std::string keystroke, std::uint64_t count = 1) { return {Kind::Key, std::move(keystroke), count}; }

SharedLevel firstLevelWith(std::vector<DemoStep> proof) {
    const std::string file = testing::fileBytes(std::string(WENDLE_SOURCE_DATA) + "/old/LVl1.LVL");
    return SharedLevel{1, sharedCellsOfLevelFile(file), std::move(proof)};
}

// The most work the format can carry: the title's two page keys in turn, each held as
// long as a step may be, as many times as the longest code holds.
SharedLevel longestProof() {
    SharedLevel level = firstLevelWith({});
    for (bool other = false;; other = !other) {
        level.proof->push_back(held(other ? "3" : "2"));
        if (shareCodeOf(level).size() > MaxShareCodeLength) break;
    }
    level.proof->pop_back();
    return level;
}

struct BoundCase {
    const char* what;
    SharedLevel level;
};

TEST(ProofWorkBound, ProofsThatSpinAreRefusedUncheckedWithTheReason) {
    const std::vector<BoundCase> cases{
        {"a key held at the title", firstLevelWith({held("1")})},
        {"a page of the title again and again", firstLevelWith({held("3")})},
        {"a key held in play", firstLevelWith({key("1", 2), key("n"), held("q")})},
        {"no key in play", firstLevelWith({key("1", 2), key("n"), {Kind::Empty, {}, MaxStepCount}})},
        {"the longest proof a code holds", longestProof()},
    };
    for (const BoundCase& c : cases) {
        const std::string code = shareCodeOf(c.level);
        ASSERT_LE(code.size(), MaxShareCodeLength) << c.what;
        const SharedPlay play = prepareSharedPlay(WENDLE_SOURCE_DATA, code);
        EXPECT_FALSE(play.status.proven) << c.what;
        EXPECT_NE(play.proofNote.find("refused unchecked"), std::string::npos) << c.what << ": " << play.proofNote;
        EXPECT_NE(play.proofNote.find(std::to_string(ProofWorkLimit)), std::string::npos) << play.proofNote;
    }
}

TEST(ProofWorkBound, AProofThatFailsWithinTheBoundHasNoNote) {
    const SharedPlay play =
        prepareSharedPlay(WENDLE_SOURCE_DATA, shareCodeOf(firstLevelWith({key("1", 2), key("n"), key("q")})));
    EXPECT_FALSE(play.status.proven);
    EXPECT_EQ(play.proofNote, "");
}

}  // namespace
}  // namespace wendle
