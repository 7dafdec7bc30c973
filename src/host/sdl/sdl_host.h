// The window host: an SDL window that shows the display, the keyboard with the game's
// own typematic, and frames paced on the wall clock. Sound is driven apart (SdlAudio).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "demo/demo_player.h"
#include "host/frame_pacer.h"
#include "host/live_host.h"
#include "host/play_gap.h"
#include "host/shown_picture.h"
#include "host/sdl/sdl_gamepads.h"
#include "host/sdl/sdl_keyboard.h"
#include "host/sdl/sdl_pointer.h"
#include "host/sdl/sdl_window_keys.h"
#include "host/window_hosting.h"

namespace wendle {

class DemoRecorder;
class SdlPresenter;
struct SoundLevel;

class SdlHost : public LiveHost {
public:
    static constexpr std::chrono::microseconds PresentInterval{16'667};  // about 60 a second
    static constexpr int IdleWaitMilliseconds = 1;
    // Once nothing has happened for a while (a menu waiting on the player), the rest on
    // the event queue grows: an event still ends it at once.
    static constexpr std::chrono::milliseconds ActiveSpell{250};
    static constexpr int RestingWaitMilliseconds = 16;
    // A wait (a pause, a page, a tune) rests this long between looks at its end: every
    // event still ends the rest at once, the typematic makes up the repeats that fell due,
    // and a picture still to be shown shortens it to the next present.
    static constexpr int WaitSliceMilliseconds = RestingWaitMilliseconds;
    // A wait on the music (a tick of about 2 ms) rests a slice too: the music plays on the
    // audio thread, which moves it on a block at a time (a device buffer of about 12 ms,
    // or the silent timer's 10), so only the game's look at it comes up to a frame later.
    static constexpr std::chrono::milliseconds ShortestMusicWait{WaitSliceMilliseconds};
    // Paced play rests on the event queue between frames, so a key reaches the next
    // frame; a poll in play (PlayGap) looks at the queue no more often than this
    // (unpaced play, which never rests): at 200 frames a second a look at every poll
    // would cost more than the frame.
    static constexpr std::chrono::milliseconds PlayPumpInterval{10};
    // The last stretch of a frame's rest is slept, not waited on the queue, whose waits
    // are whole milliseconds and may overrun: the frames keep their schedule.
    static constexpr std::chrono::milliseconds FrameRestMargin{1};
    // The exit status of a program whose window went away under it.
    static constexpr int WindowLostStatus = 1;

    // demo: keys come from it until it runs out, then from the keyboard. recorder is
    // optional and must outlive the host. level, optional, is where the window's volume
    // and mute keys set the sound's; it must outlive the host too. Throws
    // std::runtime_error without a display.
    SdlHost(const WindowOptions& options, std::optional<DemoPlayer> demo, DemoRecorder* recorder,
            SoundLevel* level = nullptr);
    ~SdlHost() override;

    void service() override;
    std::optional<PointerPress> takePointerPress() override { return pointer_.take(); }
    bool copyText(const std::string& text) override;
    void offerRunLink(const std::string& link) override { windowKeys_.offerRunLink(link); }
    void endFrame() override;
    bool paused() const override { return input().paused(); }
    void holdCloseRequests(bool held) override {
        closesHeld_ = held;
        input().allowPause(!held, Clock::now());
    }
    bool takeCloseRequest() override { return std::exchange(closeRequested_, false); }
    void setTitle(const std::string& title) override;

protected:
    // Lets time pass during a wait (a test's host looks in here, as while the game stands
    // paused nothing else of the host is called).
    void pumpFor(Clock::duration wait) override;

private:
    // Handles every waiting event, waiting up to `waitMilliseconds` for the first; true
    // when there was one.
    bool pumpEvents(int waitMilliseconds);
    // Rests until `next` (a frame's start), handling events as they come.
    void restUntil(Clock::time_point next);
    void takePendingEvents() override { pumpEvents(0); }
    // The wall clock without the time the game stood paused.
    Clock::time_point now() const override {
        const Clock::time_point steady = Clock::now();
        return steady - input().stood(steady);
    }
    void handle(const union SDL_Event& event);
    // Tells the sound and the player that the game stopped or goes on.
    void pauseChanged();
    void presentIfDue(Clock::time_point now);
    void showTimerLines(Clock::time_point now);
    // The ghost moves while the picture may stand still (a figure waiting for a key).
    void showGhost();
    // The replay viewer's bar moves with every frame shown: a new one is a reason to present.
    void showReplayBar();
    // Milliseconds a wait may rest before the next present falls due (at most `longest`).
    int restBeforePresent(Clock::time_point now, int longest) const;
    // Ends the program, or only notes the request while closes are held.
    void windowClosed();
    // Ends the program as a stop signal would once the window or its connection is lost:
    // the window can show and hear nothing more, and the program's files are still to be
    // written.
    void endIfWindowLost();

    std::unique_ptr<SdlPresenter> presenter_;
    SdlWindowKeys windowKeys_;
    SdlKeyboard keyboard_;
    SdlGamepads gamepads_;
    bool closesHeld_ = false;
    bool closeRequested_ = false;
    SdlPointer pointer_;
    FramePacer pacer_;
    Clock::time_point lastPresent_{};
    Clock::time_point lastActivity_{};
    Clock::time_point lastFrame_{};
    Clock::time_point lastPump_{};
    std::uint64_t presentedRevision_ = 0;
    // The picture shown last: a picture drawn again the same is not shown again.
    ShownPicture shown_;
    bool needsPresent_ = true;
    bool windowLossTold_ = false;
    std::function<std::vector<std::string>()> timerLines_;
    std::vector<std::string> timerLinesShown_;
    Clock::time_point lastTimerLook_{};
    std::function<std::optional<GhostBox>()> ghostBox_;
    std::optional<GhostBox> ghostShown_;
    std::function<std::optional<ReplayBar>()> replayBar_;
    std::optional<ReplayBar> replayBarShown_;
};

}  // namespace wendle
