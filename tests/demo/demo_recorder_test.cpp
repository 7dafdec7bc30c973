// The recorder writes runs compressed, and its text reads back as the same polls.
#include "demo/demo_recorder.h"

#include <gtest/gtest.h>

#include "demo/demo_player.h"
#include "platform/keystrokes.h"

namespace wendle {
namespace {

// Each test feeds single poll results to a DemoRecorder and then looks at what it kept, either as
// text() or as steps(). The text is checked against literals and also sent back through parseDemo
// and a DemoPlayer, so the writer and the reader have to agree.
TEST(DemoRecorder, CompressesRuns) {
    DemoRecorder recorder;
    for (int i = 0; i < 850; ++i) recorder.poll("");
    for (int i = 0; i < 3; ++i) recorder.poll("p");
    recorder.shiftPress();
    recorder.poll("1");
    recorder.poll(extendedKey(keys::ScanUp));
    recorder.poll("");
    // Only runs longer than one carry a count: 850 empty polls become .850 and three p polls
    // become p*3, while the single polls after them stay bare.
    EXPECT_EQ(recorder.text(), "# wendle demo: the results of the game's keyboard polls\n.850 p*3 <shift> 1 <up> .\n");
}

TEST(DemoRecorder, NamesTheCharactersTheFormatUses) {
    DemoRecorder recorder;
    for (const char* key : {"#", ".", "<", "*", " ", "\x1b", "\r", "\t", "\b"}) recorder.poll(key);
    EXPECT_NE(recorder.text().find("<hash> <dot> <lt> <star> <space> <esc> <enter> <tab> <backspace>\n"),
              std::string::npos);
}

TEST(DemoRecorder, TextReadsBackAsTheSamePolls) {
    const std::vector<std::string> polls{"",  "",  "1", "1",    "1", "*", "", "#", extendedKey(68),
                                         "Y", " ", "",  "\x1b", "q", "q"};
    DemoRecorder recorder;
    for (const std::string& poll : polls) recorder.poll(poll);
    EXPECT_EQ(parseDemo(recorder.text(), "recorded"), recorder.steps());
    DemoPlayer replay{parseDemo(recorder.text(), "recorded")};
    for (const std::string& poll : polls) EXPECT_EQ(replay.nextPoll(), poll);
    EXPECT_TRUE(replay.exhausted());
}

TEST(DemoRecorder, KeyWithoutATokenIsAnEmptyPoll) {
    DemoRecorder recorder;
    recorder.poll(extendedKey(71));  // Home: no key of the game, no token
    recorder.poll("");
    // The unnamed key counts as an empty poll and joins the real one after it, giving one step of
    // count 2.
    EXPECT_EQ(recorder.steps(), (std::vector<DemoStep>{{DemoStep::Kind::Empty, {}, 2}}));
}

TEST(DemoRecorder, LongRecordingsWrapLines) {
    DemoRecorder recorder;
    for (int i = 0; i < 40; ++i) recorder.poll(i % 2 == 0 ? "a" : "b");
    const std::string text = recorder.text();
    // One newline ends the header comment and three end the wrapped token lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 3);
    // Alternating a and b leaves no equal neighbours to merge, so 40 polls stay 40 steps.
    EXPECT_EQ(parseDemo(text, "recorded").size(), 40u);
}

}  // namespace
}  // namespace wendle
