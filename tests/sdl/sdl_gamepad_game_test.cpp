// The whole game played with a gamepad alone in the window (SDL's dummy video driver and
// its virtual joystick, sound on the silent timer): Start chooses Play and the first
// character, north answers the difficulty question with y, the d-pad steers, and Back,
// pressed twice, ends the game; Start during play pauses and goes on. Each button is
// pressed once the game sits polling on the screen before, and the test follows what the
// game took, never the clock.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/game_session.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sdl_window_hosting.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "support/scoped_environment.h"

namespace wendle {
namespace {

// Empty polls in a row that mean the game waits on the screen the last key brought.
constexpr int QuietPolls = 50;
constexpr int ServicesHeld = 3;  // a press far shorter than the typematic's delay
constexpr auto GiveUpAfter = std::chrono::seconds(60);
constexpr int StuckStatus = 99;

struct PadStep {
    SDL_GameControllerButton button;
    std::optional<std::string> taken;  // the key the game takes for it; nothing: it only asks
    std::optional<bool> paused;        // it pauses (true) or goes on (false) instead
};

// Presses the steps' buttons one by one on a virtual gamepad as the game comes to each.
class PadPlayer {
public:
    explicit PadPlayer(std::vector<PadStep> steps) : steps_(std::move(steps)) {}

    // The pad, plugged in once the window listens for it.
    void plugIn(SDL_Joystick* joystick) { joystick_ = joystick; }

    void beforeService(bool paused) {
        if (std::chrono::steady_clock::now() - started_ > GiveUpAfter)
            throw ProgramEnd{StuckStatus, EndReason::Limit, "the game never took step " + std::to_string(next_)};
        SDL_JoystickUpdate();
        if (joystick_ == nullptr || next_ >= steps_.size()) return;
        if (steps_[next_].paused && heldFor_ >= 0 && paused == *steps_[next_].paused) {
            advance();
            return;
        }
        if (heldFor_ < 0 && quiet_ >= QuietPolls) {
            setButton(true);
            heldFor_ = 0;
        } else if (heldFor_ >= 0 && ++heldFor_ == ServicesHeld) {
            setButton(false);
        }
        // A step that only asks is done once the game has gone on polling after it.
        if (!steps_[next_].taken && !steps_[next_].paused && heldFor_ >= ServicesHeld && quiet_ >= QuietPolls)
            advance();
    }

    // While the game stands paused it polls nothing: the step that goes on is pressed, and
    // a pause step done, from the host's waits.
    void pumped(bool paused) {
        if (joystick_ == nullptr || next_ >= steps_.size() || !steps_[next_].paused) return;
        if (heldFor_ >= 0 && paused == *steps_[next_].paused) {
            advance();
        } else if (heldFor_ < 0 && paused) {
            setButton(true);
            heldFor_ = 0;
        } else if (heldFor_ >= 0 && ++heldFor_ == ServicesHeld) {
            setButton(false);
        }
    }

    void took(const std::optional<std::string>& key) {
        if (!key) {
            ++quiet_;
            return;
        }
        taken_.push_back(*key);
        if (next_ < steps_.size() && heldFor_ >= 0 && key == steps_[next_].taken) advance();
    }

    const std::vector<std::string>& taken() const { return taken_; }
    // Every step pressed and answered as it says: the first Back only asked.
    bool finished() const { return next_ == steps_.size(); }

private:
    void setButton(bool down) {
        SDL_JoystickSetVirtualButton(joystick_, steps_[next_].button, down ? 1 : 0);
        SDL_JoystickUpdate();
        quiet_ = 0;
    }
    void advance() {
        if (heldFor_ < ServicesHeld) setButton(false);
        ++next_;
        heldFor_ = -1;
        quiet_ = 0;
    }

    SDL_Joystick* joystick_ = nullptr;
    std::vector<PadStep> steps_;
    std::size_t next_ = 0;
    int heldFor_ = -1;  // services since the press; -1: not pressed
    int quiet_ = 0;
    std::vector<std::string> taken_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

// The window host, with the pad player looking in at each of the game's polls.
class PadPlayedHost : public SdlHost {
public:
    PadPlayedHost(const WindowOptions& options, PadPlayer& player)
        : SdlHost(options, std::nullopt, nullptr), player_(player) {}
    void service() override {
        player_.beforeService(paused());
        SdlHost::service();
    }
    std::optional<std::string> takeKeystroke() override {
        std::optional<std::string> key = SdlHost::takeKeystroke();
        player_.took(key);
        return key;
    }

protected:
    void pumpFor(Clock::duration wait) override {
        player_.pumped(paused());
        SdlHost::pumpFor(wait);
    }

private:
    PadPlayer& player_;
};

class SdlGamepadGame : public ::testing::Test {
protected:
    testing::ScopedEnvironment videoDriver_{"SDL_VIDEODRIVER", "dummy"};
    testing::ScopedEnvironment audioDriver_{"SDL_AUDIODRIVER", "dummy"};
    void SetUp() override { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }
    void TearDown() override {
        if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    }

    void plugIn() {
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device_, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(device_);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    }

    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(SdlGamepadGame, PadAlonePlaysFromTheTitleToTheEnd) {
    WindowOptions options;
    options.scale = 1;
    const std::unique_ptr<WindowHosting> hosting = makeSdlWindowHosting();
    PadPlayer player(std::vector<PadStep>{
        {SDL_CONTROLLER_BUTTON_START, "1"},                  // the title's Play
        {SDL_CONTROLLER_BUTTON_START, "1"},                  // the first character
        {SDL_CONTROLLER_BUTTON_Y, "y"},                      // Ultra Hard? yes
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "p"},             // steer in play
        {SDL_CONTROLLER_BUTTON_START, std::nullopt, true},   // Start in play pauses
        {SDL_CONTROLLER_BUTTON_START, std::nullopt, false},  // and goes on
        {SDL_CONTROLLER_BUTTON_BACK, std::nullopt},
        {SDL_CONTROLLER_BUTTON_BACK, "\x1b"},
    });
    PadPlayedHost host(options, player);
    plugIn();
    player.plugIn(joystick_);
    Platform platform(host, DataFolder(WENDLE_SOURCE_DATA));
    const std::unique_ptr<SoundOutput> sound = hosting->startSound(platform.sequencer(), true, nullptr);
    GameSession session;
    ProgramEnd end{-1};
    try {
        runProgram(platform, session, GameOptions{});
    } catch (const ProgramEnd& ended) {
        end = ended;
    }
    EXPECT_EQ(end.status, 0) << end.message;
    EXPECT_EQ(end.reason, EndReason::EndProgram);
    EXPECT_EQ(player.taken(), (std::vector<std::string>{"1", "1", "y", "p", "\x1b"}));
    EXPECT_TRUE(player.finished()) << "the game ended before the last Back";
    EXPECT_EQ(session.run.character, 1);
    EXPECT_EQ(session.run.difficulty, 2);  // one life: the pad said yes
}

}  // namespace
}  // namespace wendle
