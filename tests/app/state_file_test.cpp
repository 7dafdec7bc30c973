// The state file's shape and its numbers: floats as their shortest exact text.
#include "app/state_file.h"

#include <gtest/gtest.h>

#include <iterator>

#include <cstdlib>

namespace wendle {
namespace {

// Checks each float twice, against the exact text expected and by reading that text back with
// strtof, since a text can be short yet name a neighbouring float.
TEST(FloatJson, ShortestTextThatReadsBackToTheSameFloat) {
    // Widened to double, 0.1f would print as 0.10000000149011612, so the digits must be chosen for
    // float precision. The last two rows sit at the edges: 16777216 is 2^24, past which floats
    // skip whole numbers, and 3.4028235e38 is the largest finite float.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},
        {0.09f, "0.09"},
        {100.0f, "100"},
        {-3.0f, "-3"},
        {52.3f, "52.3"},
        {0.0f, "0"},
        {1e-7f, "1e-07"},
        {123.45f, "123.45"},
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235e+38"},
    };
    for (const auto& [value, text] : cases) {
        const std::string dumped = floatJson(value).dump();
        EXPECT_EQ(dumped, text) << value;
        EXPECT_EQ(std::strtof(dumped.c_str(), nullptr), value) << dumped;
    }
    // Repeated adding piles up rounding error, which gives values with no tidy decimal form.
    // ASSERT stops at the first mismatch instead of reporting up to a thousand.
    float step = 0;
    for (int i = 0; i < 1000; ++i) {
        step += 0.09f;
        const std::string dumped = floatJson(step).dump();
        ASSERT_EQ(std::strtof(dumped.c_str(), nullptr), step) << dumped;
    }
}

TEST(StateJson, HoldsEveryFieldInOrder) {
    Display display;
    display.setScreenMode(ScreenMode::Mode320x200x256);
    display.setTextColour(2);
    display.locate(23, 1);
    GameSession session;
    session.run.character = 1;
    session.run.figureX = 100.1f;
    session.log.frame = 17;
    session.log.events.push_back({0, 1, LevelOutcome::Completed, 312});
    const ProgramEnd end{0, EndReason::Demo, {}};
    // After the session come the polls, the virtual seconds, the wall seconds and the sound
    // underruns. With nullopt for the last, no key is written for it.
    const nlohmann::ordered_json state = stateJson({end, display, session, 1234, 12.5, 0.05, std::nullopt});

    // ordered_json keeps insertion order, so comparing the whole list catches a moved, missing or
    // extra key at once.
    std::vector<std::string> keys;
    for (const auto& item : state.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"ended", "mode", "run", "text", "frame", "events", "polls",
                                              "virtualSeconds", "wallSeconds"}));
    EXPECT_EQ(state["ended"], "demo");
    EXPECT_EQ(state["mode"], "320x200x256");
    // A bare count: adding or removing a field of the run has to change this number too.
    EXPECT_EQ(state["run"].size(), 16u);
    EXPECT_EQ(state["run"]["character"].dump(), "1");
    // Compared as text because the double nearest 100.1f is not the double 100.1.
    EXPECT_EQ(state["run"]["figureX"].dump(), "100.1");
    EXPECT_EQ(state["text"].dump(), R"({"colour":2,"row":23,"column":1})");
    EXPECT_EQ(state["frame"], 17);
    EXPECT_EQ(state["events"].dump(), R"([{"level":0,"attempt":1,"outcome":"Completed","frame":312}])");
    EXPECT_EQ(state["polls"], 1234);
    EXPECT_EQ(state["virtualSeconds"], 12.5);
}

TEST(StateJson, WindowRunsAddTheSoundUnderrunsLast) {
    Display display;
    GameSession session;
    const ProgramEnd end{0, EndReason::EndProgram, {}};
    const nlohmann::ordered_json state = stateJson({end, display, session, 1, 0.5, 0.5, 3});
    EXPECT_EQ(state.items().begin().key(), "ended");
    EXPECT_EQ(std::prev(state.end()).key(), "audioUnderruns");
    EXPECT_EQ(state["audioUnderruns"], 3);
}

// A pause and slow play show only while they hold: every other state reads as before.
TEST(StateJson, PausedAndAssistedComeLastAndOnlyWhenTheyHold) {
    Display display;
    GameSession session;
    const ProgramEnd end{0, EndReason::EndProgram, {}};
    struct Case {
        bool paused, assisted;
        std::vector<std::string> last;
    };
    // With neither flag set, wallSeconds must still be the final key.
    for (const Case& c : {Case{false, false, {"wallSeconds"}}, Case{true, false, {"paused"}},
                          Case{false, true, {"assisted"}}, Case{true, true, {"paused", "assisted"}}}) {
        StateReport report{end, display, session, 1, 0.5, 0.5, std::nullopt};
        report.paused = c.paused;
        report.assisted = c.assisted;
        const nlohmann::ordered_json state = stateJson(report);
        std::vector<std::string> keys;
        for (const auto& item : state.items()) keys.push_back(item.key());
        // Takes as many keys from the end as the case lists: for both flags the last two, which
        // also fixes paused before assisted.
        const std::vector<std::string> last(keys.end() - static_cast<std::ptrdiff_t>(c.last.size()), keys.end());
        EXPECT_EQ(last, c.last) << c.paused << c.assisted;
        EXPECT_EQ(state.contains("paused"), c.paused);
        EXPECT_EQ(state.contains("assisted"), c.assisted);
        for (const auto& key : c.last) {
            // wallSeconds holds a number, so only the flags are compared with true.
            if (key != "wallSeconds") EXPECT_EQ(state[key], true) << key;
        }
    }
}

TEST(StateJson, FatalErrorIsNamedOnlyWhenItEndedTheProgram) {
    Display display;
    GameSession session;
    const ProgramEnd fatal{1, EndReason::FatalError, "File not found"};
    const auto state = stateJson({fatal, display, session, 0, 0, 0, std::nullopt});
    EXPECT_EQ(state["ended"], "fatalError");
    EXPECT_EQ(state["fatalError"], "File not found");
    // No screen mode was set on this display, so the mode is null rather than a name.
    EXPECT_TRUE(state["mode"].is_null());
    for (EndReason reason : {EndReason::EndProgram, EndReason::Demo, EndReason::Limit}) {
        const ProgramEnd end{0, reason, {}};
        EXPECT_FALSE(stateJson({end, display, session, 0, 0, 0, std::nullopt}).contains("fatalError"));
    }
}

}  // namespace
}  // namespace wendle
