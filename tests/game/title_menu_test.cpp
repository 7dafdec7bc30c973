// The title loop: what the title screen shows, which keys it takes, and the text pages.
#include "game/information_screens.h"
#include "game/run_controller.h"
#include "game_rig.h"
#include "platform/keystrokes.h"
#include "support/expect_thrown.h"

namespace wendle::testing {
namespace {

// Most tests here run the whole program against a scripted host and then look at what it left
// behind: the screen, the end reason, the poll count and the shots taken while a text page waited.
// Keys go in with host.type, a key for a page's wait with pressDuringWait, and all of them before
// runProgram, which returns only when the program ends or the script has nothing left. Because the
// random sequence is unseeded, two rigs given the same fixture draw the same specks, so whole
// screens can be compared. Two tests check only the page texts and run nothing.
struct MenuText {
    int row;
    const char* text;
};
constexpr MenuText MenuLines[] = {{14, "1) Play"}, {15, "2) Instructs"}, {16, "3) Other"}, {17, "4) Exit"}};
// Rows and columns are character cells counted from 1. With the mode's 8 by 8 cells, column 14
// starts at x = 104, and the 12 letters of the longest line end at x = 199, just inside the
// frame's right edge at 200.
constexpr int MenuColumn = 14;

// The first three specks of a program run, from the unseeded random sequence.
constexpr int FirstSpecks[][2] = {{225, 106}, {185, 57}, {96, 154}};

void expectTitleScreen(const ScreenShot& shot, int menuColour) {
    // The positions below hold only in this mode. A failed ASSERT leaves just this helper, so the
    // calling test still goes on.
    ASSERT_EQ(shot.mode, ScreenMode::Mode320x200x256);
    for (const MenuText& line : MenuLines) {
        EXPECT_TRUE(showsText(shot, ScreenMode::Mode320x200x256, line.row, MenuColumn, line.text, menuColour));
    }
    // Both ends are included, so the corners are checked here and again with the vertical sides.
    // The streamed coordinate tells which pixel failed.
    for (int x = 100; x <= 200; ++x) {
        EXPECT_EQ(shot.pixel(x, 100), 2) << x;
        EXPECT_EQ(shot.pixel(x, 150), 2) << x;
    }
    for (int y = 100; y <= 150; ++y) {
        EXPECT_EQ(shot.pixel(100, y), 2) << y;
        EXPECT_EQ(shot.pixel(200, y), 2) << y;
    }
    EXPECT_EQ(shot.pixel(101, 101), 0);  // an outline, not a filled box
}

TEST(TitleMenu, FourEndsTheProgramOnTheTitleScreen) {
    GameRig rig(gameFixture("blank_title"));
    rig.host.type("4");
    const ProgramEnd end = rig.runProgram();
    EXPECT_EQ(end.reason, EndReason::EndProgram);
    EXPECT_EQ(end.status, 0);
    const ScreenShot shot = shoot(rig.platform.screen());
    expectTitleScreen(shot, 15);
    for (const auto& speck : FirstSpecks) EXPECT_EQ(shot.pixel(speck[0], speck[1]), 15);
    int white = 0;
    for (PaletteIndex p : shot.pixels) white += p == 15;
    EXPECT_GT(white, 600);  // the 640 specks, less those under the menu cells, plus the letters
}

TEST(TitleMenu, WaitsOnTheSameScreenUntilTheInputRunsOut) {
    // A run that leaves at once supplies the reference screen. Drawing the title again while
    // waiting would take further random numbers and move the specks, so the comparison would fail.
    GameRig exits(gameFixture("blank_title"));
    exits.host.type("4");
    exits.runProgram();

    GameRig idles(gameFixture("blank_title"));
    // An empty string is a poll that finds no key. These 50, and the poll that finds the script at
    // its end, make the 51 expected below.
    for (int i = 0; i < 50; ++i) idles.host.type("");
    EXPECT_EQ(idles.runProgram().reason, EndReason::Demo);
    EXPECT_EQ(idles.platform.screen().pixels(), exits.platform.screen().pixels());
    EXPECT_GE(idles.platform.polls(), 51u);
}

TEST(TitleMenu, OtherKeysChangeNothing) {
    GameRig exits(gameFixture("blank_title"));
    exits.host.type("4");
    exits.runProgram();

    GameRig rig(gameFixture("blank_title"));
    // "12" is here because its first character is a valid choice: a menu that looked at that
    // character alone would start a run.
    for (const std::string& key :
         {std::string("5"), std::string("a"), std::string("A"), std::string("0"), std::string("12"), keys::Escape,
          keys::Space, extendedKey(keys::ScanUp), extendedKey(keys::ScanRight), std::string("")}) {
        rig.host.type(key);
    }
    rig.host.type("4");
    EXPECT_EQ(rig.runProgram().reason, EndReason::EndProgram);
    EXPECT_EQ(rig.platform.screen().pixels(), exits.platform.screen().pixels());
    // A shot is stored when a page waits for a key, so an empty list shows that no page was
    // opened.
    EXPECT_TRUE(rig.host.pageShots.empty());
}

TEST(TitleMenu, KeysTypedAheadAreTakenOnePerPoll) {
    GameRig rig(gameFixture("blank_title"));
    rig.host.type("x");
    rig.host.type("4");
    rig.host.type("1");  // never read
    EXPECT_EQ(rig.runProgram().reason, EndReason::EndProgram);
    // One poll takes the x and one takes the 4. Emptying the key queue before choosing would raise
    // this count.
    EXPECT_EQ(rig.platform.polls(), 2u);
}

TEST(TitleMenu, MissingPictureIsFatal) {
    TempDataFolder empty;
    GameRig rig(empty.path());
    // With the 4 queued, a program that got past the missing picture would end normally, and the
    // test would fail for want of an error instead of running on.
    rig.host.type("4");
    EXPECT_TRUE(failsWith([&] { rig.runProgram(); }, "File not found"));
}

// The 2 opens the page, the 4 ends its wait but stays queued, the title is drawn again, and only
// then does the menu take the 4. The second title continues the random sequence, so its specks lie
// elsewhere.
TEST(InformationScreens, InstructionsShowTheirPageAndBringBackANewTitle) {
    GameRig rig(gameFixture("blank_title"));
    rig.host.type("2");
    rig.host.pressDuringWait("4");  // leaves the page and is then the menu's choice
    EXPECT_EQ(rig.runProgram().reason, EndReason::EndProgram);

    ASSERT_EQ(rig.host.pageShots.size(), 1u);
    const ScreenShot& page = rig.host.pageShots[0];
    EXPECT_TRUE(showsText(page, ScreenMode::Mode640x350x16, 1, 1, "Instructions:", 15));
    EXPECT_TRUE(showsText(page, ScreenMode::Mode640x350x16, 14, 1, "good luck!", 15));
    // The cursor rests at the start of the row below the last line, which shows that the last line
    // is printed with a line end.
    EXPECT_EQ(page.row, 15);
    EXPECT_EQ(page.column, 1);

    const ScreenShot title = shoot(rig.platform.screen());
    expectTitleScreen(title, 15);
    EXPECT_EQ(title.pixel(FirstSpecks[0][0], FirstSpecks[0][1]), 0);  // the first title's specks are gone
}

TEST(InformationScreens, OtherScreenShowsItsPage) {
    GameRig rig(gameFixture("blank_title"));
    rig.host.type("3");
    rig.host.pressDuringWait("4");
    EXPECT_EQ(rig.runProgram().reason, EndReason::EndProgram);
    ASSERT_EQ(rig.host.pageShots.size(), 1u);
    const ScreenShot& page = rig.host.pageShots[0];
    EXPECT_TRUE(showsText(page, ScreenMode::Mode640x350x16, 1, 1, OtherLines[0], 15));
    // A line's index is its screen row minus one, so index 21 is row 22 and the cursor ends on row
    // 23.
    EXPECT_TRUE(showsText(page, ScreenMode::Mode640x350x16, 22, 1, OtherLines[21], 15));
    EXPECT_EQ(page.row, 23);
    expectTitleScreen(shoot(rig.platform.screen()), 15);
}

TEST(InformationScreens, OtherScreenLinesFitAndFollowTheLayout) {
    constexpr int EmptyRows[] = {6, 9, 12, 14, 17, 20};
    int nonEmpty = 0;
    for (std::size_t i = 0; i < OtherLines.size(); ++i) {
        const std::string_view line = OtherLines[i];
        EXPECT_LE(line.size(), OtherLineLimit) << line;
        const int row = static_cast<int>(i) + 1;
        const bool shouldBeEmpty = std::find(std::begin(EmptyRows), std::end(EmptyRows), row) != std::end(EmptyRows);
        EXPECT_EQ(line.empty(), shouldBeEmpty) << "row " << row;
        nonEmpty += !line.empty();
        // Both searches give the same position when the line has no address or when its first one
        // is the permitted one. Any other first address is found by the left search only or at a
        // different place, and the values differ.
        EXPECT_EQ(line.find("http"), line.find("http://newt.example.org/")) << "web addresses stay under example.org";
    }
    // Six empty rows and sixteen filled ones fix the table at 22 lines, the number the page test
    // above relies on.
    EXPECT_EQ(nonEmpty, 16);
}

TEST(InformationScreens, PageLinesFitTheEightyColumnScreen) {
    for (std::string_view line : InstructionLines) {
        EXPECT_LE(line.size(), 80u) << line;
        // Unlike the other page, this one has no blank rows in its table.
        EXPECT_FALSE(line.empty());
    }
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The key is the menu choice that opens the page.
struct LeavingKey {
    const char* name;
    std::string key;
};

class LeavingAPage : public ::testing::TestWithParam<LeavingKey> {};

// The key that ends a page's wait stays queued for the title menu.
TEST_P(LeavingAPage, WithOneStartsARunAtOnce) {
    GameRig rig(gameFixture("blank_title"));
    rig.host.type(GetParam().key);
    rig.host.pressDuringWait("1");
    // The 1 ends the page's wait and is then read by the menu as Play. No further key is queued,
    // so the script runs out at the next question.
    EXPECT_EQ(rig.runProgram().reason, EndReason::Demo);  // waiting on the character choice
    const ScreenShot shot = shoot(rig.platform.screen());
    EXPECT_TRUE(showsText(shot, ScreenMode::Mode640x350x16, 1, 1, "Choose a Player!", 15));
}

INSTANTIATE_TEST_SUITE_P(InformationScreens, LeavingAPage,
                         ::testing::Values(LeavingKey{"instructions", "2"}, LeavingKey{"other", "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InformationScreens, AKeyThatOnlyEndsTheWaitLeavesTheMenuWaiting) {
    GameRig rig(gameFixture("blank_title"));
    rig.host.type("2");
    rig.host.pressDuringWait("");  // Shift alone: ends the wait, queues nothing
    // With nothing queued, the menu polls until the script is used up, so the run ends for want of
    // input and not by a choice.
    EXPECT_EQ(rig.runProgram().reason, EndReason::Demo);
    expectTitleScreen(shoot(rig.platform.screen()), 15);
}

}  // namespace
}  // namespace wendle::testing
