// The browser host: the display on the page's canvas, the page's keyboard with the
// game's own typematic, frames paced on the page's clock. Every wait gives the browser
// its turn (the build unwinds the game's stack to sleep); sound is driven apart
// (WebAudio).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/shown_picture.h"
#include "demo/demo_player.h"
#include "host/frame_pacer.h"
#include "host/live_host.h"
#include "host/play_gap.h"
#include "host/web/music_hold.h"
#include "host/web/web_keyboard.h"
#include "host/web/web_page.h"
#include "host/window_hosting.h"
#include "platform/display.h"

struct EmscriptenKeyboardEvent;
struct EmscriptenFocusEvent;
struct EmscriptenUiEvent;

namespace wendle {

class DemoRecorder;

class WebHost : public LiveHost {
public:
    // The browser wakes a sleeper no sooner than about 4 ms later, and every turn costs
    // the unwinding of the game's stack: a frame due sooner than this runs at once (two
    // frames a turn at 200 a second), and the pacer's fixed schedule evens the pace out.
    static constexpr std::chrono::milliseconds ShortestSleep{8};
    // A menu's busy poll that finds nothing rests this long, about a display frame: the
    // keys still queue at once, and the page stays near idle.
    static constexpr std::chrono::milliseconds MenuRest{16};
    // The longest the game may hold the page without giving the browser a turn.
    static constexpr std::chrono::milliseconds LongestBusy{16};
    // Waits for a key or on the clock sleep in slices this long, each followed by the
    // typematic's repeats (which make up those that fell due): a key ends the wait at its
    // slice's end, within a display frame, and a pause costs a turn a frame.
    static constexpr std::chrono::milliseconds WaitSlice{16};
    // The music moves on only when the page's sound is pumped (every 40 ms, WebAudio): a
    // wait on it any shorter than a slice would only find it as it was.
    static constexpr std::chrono::milliseconds ShortestMusicWait = WaitSlice;
    static constexpr int MaxTextureSize = 8192;
    // A hidden page looks this often whether it is shown again.
    static constexpr std::chrono::milliseconds HiddenCheck{250};
    // The music of a wait passed over is rendered in blocks of at most this many samples.
    static constexpr std::size_t PassOverBlock = 4096;

    // demo: keys come from it until it runs out, then from the keyboard. recorder is
    // optional and must outlive the host; so must music, when given, which the host
    // tells when the game stands paused.
    WebHost(const WindowOptions& options, std::optional<DemoPlayer> demo, DemoRecorder* recorder,
            MusicHold* music = nullptr);
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    void service() override;
    void endFrame() override;
    bool paused() const override { return input().paused(); }
    void offerRunLink(const std::string& link) override { web_page::runLinkMade(link); }
    std::optional<int> takeReplaySeek() override;

    // The window's events, which the host takes itself where there is a window; a page
    // that runs the game in a worker forwards them by message (web_host_forwarded.cpp).
    static int onKeyDown(int eventType, const EmscriptenKeyboardEvent* event, void* host);
    static int onKeyUp(int eventType, const EmscriptenKeyboardEvent* event, void* host);
    static int onBlur(int eventType, const EmscriptenFocusEvent* event, void* host);
    static int onResize(int eventType, const EmscriptenUiEvent* event, void* host);
    // The host the forwarded events go to: the one open, or null.
    static WebHost* forwardedTo();

private:
    static void forwardTo(WebHost* host);
    static int onAnimationFrame(double time, void* loop);
    // Asks for one animation frame when the picture has changed since the last one shown:
    // an idle page draws nothing, not even the browser's own frames.
    void requestPresent();
    bool keyDown(const EmscriptenKeyboardEvent& event);
    void present();
    void presentGhost();

    // The host's clock: the steady clock without the time the page spent hidden or paused,
    // and with the waits an unpaced demo passed over.
    Clock::time_point now() const override {
        const Clock::time_point steady = Clock::now();
        return steady - hidden_ - input().stood(steady) + passedOver_;
    }
    // The page's pause keys and holds (its questions, its focus).
    bool pauseKey(const EmscriptenKeyboardEvent& event);
    void followPageHolds();
    // The music and the page follow a pause that began or ended.
    void followPause();
    // Tells the page the timer's state when it has changed since it was last told.
    void tellTimer();
    void pauseWhileHidden();
    // Gives the browser its turn for about `duration` (at least one turn).
    void sleepFor(Clock::duration duration);
    void pumpFor(Clock::duration wait) override { letTimePass(wait); }
    // A wait of the game: slept through, or, while an unpaced demo plays with no sound
    // to be heard, passed over at once on the host's clock, the music's with it, as the
    // headless host does, so a replay runs as fast as the machine. The browser still
    // gets its turn every LongestBusy of wall time.
    void letTimePass(Clock::duration wait);
    bool passesOverWaits() const;
    void passOver(Clock::duration wait);
    void yieldIfOverdue();

    WebKeyboard keyboard_;
    FramePacer pacer_;
    Clock::duration hidden_{};
    MusicHold* music_;
    // With the replay viewer: its bar, told to the page whenever it changes.
    std::function<std::optional<ReplayBar>()> replayBar_;
    std::optional<ReplayBar> replayBarShown_;
    Clock::duration passedOver_{};
    std::uint64_t samplesPassedOver_ = 0;
    std::vector<float> passedOverSound_;
    Clock::time_point lastYield_;  // on the steady clock: the browser's turns are in wall time
    Clock::time_point lastFrame_{};
    std::optional<std::uint64_t> presentedRevision_;
    web_page::CanvasSize presentedSize_;
    ShownPicture shown_;
    std::vector<std::uint32_t> rgba_;
    // What an asked-for animation frame draws for; outlives the host when a frame is
    // still to come, which then finds no host and frees it.
    struct AnimationLoop {
        WebHost* host;
    };
    AnimationLoop* animationLoop_;
    bool framePending_ = false;
    bool pictureAsked_ = false;                // the animation frame asked for draws a changed picture
    bool pausedTold_ = false;                  // what the page was last told of the pause
    std::function<std::string()> timerState_;  // none while the timer is off
    std::string timerTold_;
    std::function<std::optional<GhostBox>()> ghostBox_;
    std::optional<GhostBox> ghostShown_;
};

}  // namespace wendle
