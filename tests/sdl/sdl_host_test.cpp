// The window host's pause, on SDL's windowless dummy video driver: a key pressed before
// the pause is one already waiting and does not end it; a key pressed during it does.
// And its presenting: a picture drawn again the same is not presented again; and its
// frames' rest, which hands on the keys that come during it.
#include "support/scoped_environment.h"
#include "host/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "demo/demo_recorder.h"
#include "platform/display.h"
#include "platform/program_end.h"
#include "platform/sequencer.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

// A wait that a press must end; only a guard should the press go unheard.
constexpr double LongPauseSeconds = 30;
constexpr double ShortPauseSeconds = 0.05;

class SdlHostPause : public ::testing::Test {
protected:
    // Declared first, so it stands until the host is gone.
    testing::ScopedEnvironment videoDriver_{"SDL_VIDEODRIVER", "dummy"};
    void SetUp() override {
        WindowOptions options;
        options.framesPerSecond = 0;
        options.scale = 1;
        host_.emplace(options, std::nullopt, &recorder_);
    }
    void TearDown() override { host_.reset(); }

    DemoRecorder recorder_;
    std::optional<SdlHost> host_;

private:
};

// A press and release of a key: Shift gives no keystroke, so a pause it ends is recorded
// as <shift>; Escape gives one.
void pushKeyTap(SDL_Keycode key, SDL_Scancode scancode) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = scancode;
        SDL_PushEvent(&event);
    }
}

constexpr auto TapInterval = std::chrono::milliseconds(20);

TEST_F(SdlHostPause, KeyPressedBeforeThePauseDoesNotEndIt) {
    pushKeyTap(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
    host_->waitForKeyPress(ShortPauseSeconds);
    EXPECT_EQ(recorder_.steps(), std::vector<DemoStep>{});  // the pause ran out: no press ended it
}

TEST_F(SdlHostPause, KeystrokeWaitingBeforeThePauseStaysForThePoll) {
    pushKeyTap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    host_->waitForKeyPress(ShortPauseSeconds);
    EXPECT_EQ(host_->takeKeystroke(), std::optional<std::string>("\x1b"));
}

// The presser keeps tapping until the pause is over, so that one tap surely falls
// inside it however late the pause begins; every pause ends on its first.
TEST_F(SdlHostPause, KeyPressedDuringThePauseEndsIt) {
    for (double seconds : {LongPauseSeconds, -1.0}) {
        std::atomic<bool> over{false};
        std::thread presser([&over] {
            while (!over) {
                std::this_thread::sleep_for(TapInterval);
                pushKeyTap(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
            }
        });
        host_->waitForKeyPress(seconds);
        over = true;
        presser.join();
    }
    EXPECT_EQ(recorder_.steps(), std::vector<DemoStep>({{DemoStep::Kind::Shift, {}, 2}}));
}

// A paced frame rests on the event queue, not asleep: a key that comes meanwhile is the
// next frame's to read, without a poll of the queue between (the frames are slow here, so
// the rest surely lasts past the key).
TEST(SdlHostFrames, AKeyDuringAFramesRestReachesTheNextFrame) {
    constexpr int SlowFramesPerSecond = 20;
    const testing::ScopedEnvironment videoDriver{"SDL_VIDEODRIVER", "dummy"};
    WindowOptions options;
    options.framesPerSecond = SlowFramesPerSecond;
    options.scale = 1;
    SdlHost host(options, std::nullopt, nullptr);
    pushKeyTap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    host.endFrame();
    EXPECT_EQ(host.takeKeystroke(), std::optional<std::string>("\x1b"));
}

// Closing the window ends the program, as endProgram does, unless the level editor holds
// closes: then each close (the window's event and SDL's quit that follows the last
// window's close) is one request it takes, and the program goes on.
TEST_F(SdlHostPause, AHeldCloseIsARequestInsteadOfTheEnd) {
    const auto pushClose = [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    host_->holdCloseRequests(true);
    EXPECT_FALSE(host_->takeCloseRequest());
    pushClose();
    EXPECT_NO_THROW(host_->service());
    EXPECT_TRUE(host_->takeCloseRequest());
    EXPECT_FALSE(host_->takeCloseRequest());  // taken once
    host_->holdCloseRequests(false);
    pushClose();
    EXPECT_THROW(host_->service(), ProgramEnd);
}

// Play redraws its whole frame every frame: the display's revision moves on though the
// picture comes out the same, and only a picture that differs reaches the window.
TEST(SdlHostPresents, APictureDrawnAgainTheSameIsNotPresentedAgain) {
    const testing::TempDataFolder folder;
    const std::filesystem::path log = folder.path() / "presents";
    const testing::ScopedEnvironment videoDriver{"SDL_VIDEODRIVER", "dummy"};
    const testing::ScopedEnvironment presentLog{"WENDLE_PRESENT_LOG", log.c_str()};
    const auto presents = [&log] {
        std::ifstream lines(log);
        return std::count(std::istreambuf_iterator<char>(lines), std::istreambuf_iterator<char>(), '\n');
    };
    Display display;
    Sequencer sequencer;
    WindowOptions options;
    options.framesPerSecond = 0;
    options.scale = 1;
    std::optional<SdlHost> host(std::in_place, options, std::nullopt, nullptr);
    host->attach(display, sequencer);
    display.setScreenMode(ScreenMode::Mode320x200x256);
    display.plot(1, 1, 15);
    // A wait lasts longer than the presents' interval: each shows what is due.
    const auto settle = [&host] { host->idle(ShortPauseSeconds); };
    settle();
    ASSERT_EQ(presents(), 1);
    struct Redraw {
        const char* what;
        int colour;  // for the pixel, after it was cleared
        long presents;
    };
    for (const Redraw& redraw :
         {Redraw{"the same picture", 15, 1}, Redraw{"another picture", 4, 2}, Redraw{"that picture again", 4, 2}}) {
        const std::uint64_t before = display.revision();
        display.plot(1, 1, 0);
        display.plot(1, 1, redraw.colour);
        ASSERT_GT(display.revision(), before) << redraw.what;
        settle();
        EXPECT_EQ(presents(), redraw.presents) << redraw.what;
    }
    host.reset();
}

}  // namespace
}  // namespace wendle
