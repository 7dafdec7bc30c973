// The window host's own keys, on SDL's windowless dummy video driver: the volume, mute
// and full-screen keys change the sound level and tell the settings, and none of them
// reaches the game; the arrow keys steer only when the settings ask for it; Ctrl+L copies
// the run link once run links are on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/scoped_environment.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sound_level.h"
#include "platform/keystrokes.h"

namespace wendle {
namespace {

// Each test opens a host with its own options and taps keys through SDL's event queue. It then
// looks at the three places a key can show: the shared sound level, the changes told to the
// settings, and the keystrokes left for the game.
class SdlWindowKeys : public ::testing::Test {
protected:
    // Declared first, so it stands until the host is gone.
    testing::ScopedEnvironment videoDriver_{"SDL_VIDEODRIVER", "dummy"};
    // The host holds a pointer to level_ and a callback that writes to changes_, so it goes first,
    // while both still stand.
    void TearDown() override { host_.reset(); }

    void open(WindowOptions options) {
        options.framesPerSecond = 0;
        options.scale = 1;
        options.changed = [this](const WindowChange& change) { changes_.push_back(change); };
        // emplace destroys a host that is still open before it builds the next. The level is the
        // fixture's own, so the tests read what the host wrote without asking it.
        host_.emplace(options, std::nullopt, nullptr, &level_);
    }

    void tap(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        // The release follows each press, so no key stays held into the next tap.
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = key;
            event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            event.key.keysym.mod = modifiers;
            SDL_PushEvent(&event);
        }
        // Pushed events only wait in SDL's queue. Servicing the host here means a test can check
        // the effect as soon as tap returns.
        host_->service();
    }

    // Taking a keystroke removes it from the host, so a second call gives only what came in since
    // the first.
    std::vector<std::string> keystrokes() {
        std::vector<std::string> taken;
        while (std::optional<std::string> key = host_->takeKeystroke()) taken.push_back(*key);
        return taken;
    }

    SoundLevel level_;
    std::vector<WindowChange> changes_;
    std::optional<SdlHost> host_;

private:
};

TEST_F(SdlWindowKeys, VolumeAndMuteKeysSetTheLevelAndTellTheSettings) {
    WindowOptions options;
    // A tap moves the volume by 10 and stops at 100. From 90 the first louder key gives 100 and
    // the second changes nothing; two quieter keys then give 90 and 80. With mute on and off that
    // makes five changes, the one at index 2 being the 80.
    options.volume = 90;
    open(options);
    EXPECT_EQ(level_.volume, 90);
    tap(SDLK_F12);  // louder, up to the full volume
    tap(SDLK_KP_PLUS);
    EXPECT_EQ(level_.volume, SoundLevel::MaxVolume);
    tap(SDLK_F12, KMOD_LSHIFT);  // quieter
    tap(SDLK_KP_MINUS);
    EXPECT_EQ(level_.volume, 80);
    tap(SDLK_F11);
    EXPECT_TRUE(level_.muted);
    EXPECT_EQ(level_.gain(), 0.0F);
    tap(SDLK_F11);
    EXPECT_FALSE(level_.muted);
    ASSERT_EQ(changes_.size(), 5U);  // the volume already full changed nothing
    EXPECT_EQ(changes_[0].volume, std::optional<int>(100));
    EXPECT_EQ(changes_[2].volume, std::optional<int>(80));
    EXPECT_EQ(changes_[3].muted, std::optional<bool>(true));
    // A change carries only the setting that moved, so muting must leave the volume unset.
    EXPECT_FALSE(changes_[3].volume);
    EXPECT_EQ(keystrokes(), std::vector<std::string>{});
}

TEST_F(SdlWindowKeys, FullScreenToggleIsToldAndKeptFromTheGame) {
    open(WindowOptions{});
    tap(SDLK_RETURN, KMOD_LALT);
    tap(SDLK_RETURN, KMOD_LALT);
    ASSERT_EQ(changes_.size(), 2U);
    EXPECT_EQ(changes_[0].fullscreen, std::optional<bool>(true));
    EXPECT_EQ(changes_[1].fullscreen, std::optional<bool>(false));
    // Return without Alt still belongs to the game. Finding exactly one "\r" also proves that the
    // two Alt+Return taps before it left nothing behind.
    tap(SDLK_RETURN);
    EXPECT_EQ(keystrokes(), std::vector<std::string>{"\r"});
}

// F9 is the window's only while the run gives a timer: otherwise the game reads it as before.
TEST_F(SdlWindowKeys, TimerKeyTogglesTheTimerOnlyWhenTheRunHasOne) {
    WindowOptions options;
    options.timer = true;
    options.timerLines = [] { return std::vector<std::string>{"Run 0:00.00  Level 0:00.00"}; };
    open(options);
    tap(SDLK_F9);
    tap(SDLK_F9);
    ASSERT_EQ(changes_.size(), 2U);
    EXPECT_EQ(changes_[0].timer, std::optional<bool>(false));
    EXPECT_EQ(changes_[1].timer, std::optional<bool>(true));
    EXPECT_EQ(keystrokes(), std::vector<std::string>{});
    host_.reset();
    changes_.clear();
    open(WindowOptions{});
    tap(SDLK_F9);
    EXPECT_TRUE(changes_.empty());
    EXPECT_EQ(keystrokes().size(), 1U);
}

std::string clipboard() {
    char* text = SDL_GetClipboardText();
    std::string copied = text != nullptr ? text : "";
    SDL_free(text);
    return copied;
}

TEST_F(SdlWindowKeys, CtrlLCopiesTheRunLinkOnlyOnceRunLinksAreOffered) {
    open(WindowOptions{});
    ASSERT_EQ(SDL_SetClipboardText("before"), 0) << SDL_GetError();
    tap(SDLK_l, KMOD_LCTRL);  // no run links: the game's key, the clipboard untouched
    keystrokes();
    EXPECT_EQ(clipboard(), "before");
    host_->offerRunLink("");
    tap(SDLK_l, KMOD_LCTRL);  // none yet: a note says so
    EXPECT_EQ(clipboard(), "before");
    const std::string link = "https://runs.example.org/?run=R1.AQBw";
    host_->offerRunLink(link);
    tap(SDLK_l, KMOD_LCTRL);
    EXPECT_EQ(clipboard(), link);
    EXPECT_EQ(keystrokes(), std::vector<std::string>{});
    ASSERT_EQ(SDL_SetClipboardText("after"), 0) << SDL_GetError();
    tap(SDLK_l);  // without Ctrl it stays the game's
    EXPECT_EQ(clipboard(), "after");
}

struct ArrowCase {
    SDL_Keycode key;
    const char* letter;
    int scanCode;
};

TEST_F(SdlWindowKeys, ArrowKeysSteerOnlyWhenAsked) {
    const std::vector<ArrowCase> cases{
        {SDLK_UP, "q", keys::ScanUp},
        {SDLK_DOWN, "a", keys::ScanDown},
        {SDLK_LEFT, "o", keys::ScanLeft},
        {SDLK_RIGHT, "p", keys::ScanRight},
    };
    for (bool steer : {false, true}) {
        WindowOptions options;
        options.arrowKeysSteer = steer;
        open(options);
        for (const ArrowCase& c : cases) {
            tap(c.key);
            const std::string expected = steer ? std::string(c.letter) : extendedKey(c.scanCode);
            EXPECT_EQ(keystrokes(), std::vector<std::string>{expected}) << c.letter << " steer " << steer;
        }
        // The next round opens a new host with the other setting, so nothing carries over from
        // this one.
        host_.reset();
    }
}

}  // namespace
}  // namespace wendle
