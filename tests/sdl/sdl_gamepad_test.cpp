// Gamepads through the window host, on SDL's windowless dummy video driver and its
// virtual joystick: plugged in while the host runs, the d-pad, the left stick and the
// mapped buttons give the game's keys, held ones repeat with the typematic, and a gamepad
// pulled out while a button is held stops repeating.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "support/scoped_environment.h"
#include "host/sdl/sdl_gamepads.h"
#include "host/sdl/sdl_host.h"
#include "host/typematic.h"

namespace wendle {
namespace {

constexpr Sint16 StickLean = 30000;
// Long enough for the typematic's delay and a few repeats.
constexpr auto HoldTime = Typematic::Delay + std::chrono::milliseconds(150);

class SdlGamepad : public ::testing::Test {
protected:
    // Declared first, so it stands until the host is gone.
    testing::ScopedEnvironment videoDriver_{"SDL_VIDEODRIVER", "dummy"};
    void SetUp() override {
        // SDL keeps gamepad events from a program whose window lacks the keyboard focus,
        // and the dummy driver's window never has it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    void TearDown() override {
        if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        host_.reset();
    }

    void open(WindowOptions options) {
        options.framesPerSecond = 0;
        options.scale = 1;
        host_.emplace(options, std::nullopt, nullptr);
        host_->service();  // the host is running before the gamepad is plugged in
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device_, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(device_);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        settle();
    }

    // Lets SDL turn the virtual device's state into events, and the host take them.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            SDL_JoystickUpdate();
            host_->service();
        }
    }

    void button(SDL_GameControllerButton which, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, which, down ? 1 : 0);
        settle();
    }
    void stick(Sint16 x, Sint16 y) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, x);
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, y);
        settle();
    }
    void hold() {
        const auto end = std::chrono::steady_clock::now() + HoldTime;
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            host_->service();
        }
    }

    std::vector<std::string> keystrokes() {
        std::vector<std::string> taken;
        while (std::optional<std::string> key = host_->takeKeystroke()) taken.push_back(*key);
        return taken;
    }

    std::optional<SdlHost> host_;
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;

private:
};

struct PressCase {
    SDL_GameControllerButton button;
    const char* keystroke;
};

TEST_F(SdlGamepad, DefaultButtonsGiveTheGameKeys) {
    open(WindowOptions{});
    const std::vector<PressCase> cases{
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "q"},   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "a"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "o"}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "p"},
        {SDL_CONTROLLER_BUTTON_A, " "},         {SDL_CONTROLLER_BUTTON_START, "1"},
        {SDL_CONTROLLER_BUTTON_Y, "y"},         {SDL_CONTROLLER_BUTTON_B, "n"},
    };
    for (const PressCase& c : cases) {
        button(c.button, true);
        button(c.button, false);
        EXPECT_EQ(keystrokes(), std::vector<std::string>{c.keystroke}) << c.keystroke;
    }
    button(SDL_CONTROLLER_BUTTON_X, true);  // unmapped by default
    button(SDL_CONTROLLER_BUTTON_X, false);
    EXPECT_EQ(keystrokes(), std::vector<std::string>{});
}

// Back is Escape, which ends the game: its first press only asks, the second ends it.
TEST_F(SdlGamepad, BackAsksBeforeItGivesEscape) {
    open(WindowOptions{});
    button(SDL_CONTROLLER_BUTTON_BACK, true);
    button(SDL_CONTROLLER_BUTTON_BACK, false);
    EXPECT_EQ(keystrokes(), std::vector<std::string>{}) << "the first Back went through";
    button(SDL_CONTROLLER_BUTTON_BACK, true);
    button(SDL_CONTROLLER_BUTTON_BACK, false);
    EXPECT_EQ(keystrokes(), std::vector<std::string>{"\x1b"});
    button(SDL_CONTROLLER_BUTTON_BACK, true);  // answered: the next Back asks again
    button(SDL_CONTROLLER_BUTTON_BACK, false);
    EXPECT_EQ(keystrokes(), std::vector<std::string>{});
}

TEST_F(SdlGamepad, SettingsMapButtonsToAnyKey) {
    WindowOptions options;
    options.buttonKeys = {{"start", "\x1b"}, {"x", "1"}, {"y", "n"}};
    open(options);
    // Start, now Escape, asks first as Back did.
    for (SDL_GameControllerButton which :
         {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
          SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_BACK}) {
        button(which, true);
        button(which, false);
    }
    EXPECT_EQ(keystrokes(), (std::vector<std::string>{"\x1b", "1", "n"}));  // the d-pad and Back were mapped away
}

TEST_F(SdlGamepad, LeftStickSteersAndRepeatsWhileHeld) {
    open(WindowOptions{});
    stick(StickLean, 0);
    hold();
    stick(0, 0);
    const std::vector<std::string> held = keystrokes();
    ASSERT_GE(held.size(), 2U) << "no typematic repeats";
    EXPECT_EQ(held, std::vector<std::string>(held.size(), "p"));
    stick(0, -StickLean);
    stick(0, 0);
    stick(-StickLean, 0);
    stick(0, 0);
    stick(0, StickLean);
    stick(0, 0);
    EXPECT_EQ(keystrokes(), (std::vector<std::string>{"q", "o", "a"}));
}

// A stick's way through its thresholds, one position after another, and the keys it gives.
struct StickCase {
    const char* name;
    std::vector<std::pair<int, int>> positions;  // (x, y), each settled before the next
    std::vector<std::string> keystrokes;
};

constexpr int Press = SdlGamepads::PressThreshold;
constexpr int Release = SdlGamepads::ReleaseThreshold;

const StickCase StickCases[] = {
    {"JustUnderThePressThreshold", {{Press - 1, 0}, {0, 0}, {0, -(Press - 1)}, {0, 0}}, {}},
    {"UnderItOnBothAxes", {{Press - 1, Press - 1}, {0, 0}}, {}},
    {"AtThePressThreshold", {{Press, 0}, {0, 0}, {0, -Press}, {0, 0}}, {"p", "q"}},
    {"AtItLeftAndDown", {{-Press, 0}, {0, 0}, {0, Press}, {0, 0}}, {"o", "a"}},
    {"BackToTheReleaseThresholdStillHolds", {{Press, 0}, {Release, 0}, {Press, 0}, {0, 0}}, {"p"}},
    {"JustUnderTheReleaseThresholdLetsGo", {{Press, 0}, {Release - 1, 0}, {Press, 0}, {0, 0}}, {"p", "p"}},
    {"JustUnderItUpwardsLetsGo", {{0, -Press}, {0, -(Release - 1)}, {0, -Press}, {0, 0}}, {"q", "q"}},
};

void PrintTo(const StickCase& stick, std::ostream* out) { *out << stick.name; }

class SdlGamepadStick : public SdlGamepad, public ::testing::WithParamInterface<StickCase> {};

TEST_P(SdlGamepadStick, PressesAndLetsGoAtItsThresholds) {
    open(WindowOptions{});
    for (const auto& [x, y] : GetParam().positions) stick(static_cast<Sint16>(x), static_cast<Sint16>(y));
    EXPECT_EQ(keystrokes(), GetParam().keystrokes);
}

INSTANTIATE_TEST_SUITE_P(Stick, SdlGamepadStick, ::testing::ValuesIn(StickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlGamepad, PullingOutAHeldGamepadEndsItsRepeats) {
    open(WindowOptions{});
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(device_);
    device_ = -1;
    settle();
    keystrokes();
    hold();
    EXPECT_EQ(keystrokes(), std::vector<std::string>{});
}

}  // namespace
}  // namespace wendle
