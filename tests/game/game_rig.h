// Test rig for the game flow: a recording scripted host, a platform over a data folder,
// a temporary data folder, and a reference rendering of text for screen comparisons.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "support/run_wendle.h"
#include "support/scripted_host.h"
#include "support/temp_data_folder.h"

namespace wendle::testing {

// What the screen showed at one moment.
struct ScreenShot {
    std::optional<ScreenMode> mode;
    int width = 0;
    std::vector<PaletteIndex> pixels;
    int row = 0;
    int column = 0;
    int textColour = 0;

    int pixel(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
};

inline ScreenShot shoot(const Display& display) {
    return {display.mode(),      display.width(),        display.pixels(),
            display.cursorRow(), display.cursorColumn(), display.textColour()};
}

// Records the screen at every wait for a key without limit (the text pages) and at
// every keyboard poll, and ends the program after a number of waits so that a run that
// never polls (a level that kills in its first frame) cannot loop for ever.
class RecordingHost : public ScriptedHost {
public:
    void attach(const Display& display, Sequencer& sequencer) override {
        display_ = &display;
        ScriptedHost::attach(display, sequencer);
    }
    void waitForKeyPress(double seconds) override {
        if (seconds < 0) pageShots.push_back(shoot(*display_));
        if (++waits > waitLimit) throw ProgramEnd{0, EndReason::Limit, {}};
        ScriptedHost::waitForKeyPress(seconds);
    }
    std::optional<std::string> takeKeystroke() override {
        if (onPoll) onPoll();
        return ScriptedHost::takeKeystroke();
    }

    std::vector<ScreenShot> pageShots;
    int waits = 0;
    int waitLimit = 200;
    std::function<void()> onPoll;

private:
    const Display* display_ = nullptr;
};

// The real game code over a recording host; keys are typed into the host first.
struct GameRig {
    explicit GameRig(const std::filesystem::path& data) : platform(host, DataFolder(data)) {
        host.endWhenQueueEmpty(true);
    }

    ProgramEnd runProgram(const GameOptions& options = {}) {
        try {
            wendle::runProgram(platform, session, options);
        } catch (const ProgramEnd& end) {
            return end;
        }
    }

    RecordingHost host;
    Platform platform;
    GameSession session;
};

// The pixels of `text` printed at (row, column) in `colour` on a fresh screen of `mode`,
// compared cell by cell with `shot`.
inline ::testing::AssertionResult showsText(const ScreenShot& shot, ScreenMode mode, int row, int column,
                                            std::string_view text, int colour) {
    Display reference;
    reference.setScreenMode(mode);
    reference.setTextColour(colour);
    reference.locate(row, column);
    reference.printText(text, false);
    const ModeInfo& info = modeInfo(mode);
    if (shot.mode != mode) return ::testing::AssertionFailure() << "screen is not in mode " << info.name;
    const int top = (row - 1) * info.cellHeight;
    const int left = (column - 1) * info.cellWidth;
    const int right = left + static_cast<int>(text.size()) * info.cellWidth;
    for (int y = top; y < top + info.cellHeight; ++y) {
        for (int x = left; x < right; ++x) {
            const int want = reference.pixels()[static_cast<std::size_t>(y * info.width + x)];
            if (shot.pixel(x, y) != want) {
                return ::testing::AssertionFailure() << "\"" << text << "\" differs at (" << x << ", " << y
                                                     << "): " << shot.pixel(x, y) << " instead of " << want;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

inline std::filesystem::path gameFixture(const std::string& name) { return fixturePath("game/" + name); }

}  // namespace wendle::testing
