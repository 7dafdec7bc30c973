// The replay viewer's controller: told of the end of every play frame (and of the waits
// between them) by the host the replay runs on, it decides whether the game runs on, a
// picture is shown and paced, the viewer waits paused for keys, or the game restarts
// from its start to reach an earlier frame.
#pragma once

#include <optional>
#include <string>

#include "host/replay_bar.h"

namespace wendle {

class Display;

// Where the viewer shows pictures and hears its keys: the live window or page. A
// headless replay has none.
class ReplayScreen {
public:
    virtual ~ReplayScreen() = default;
    // Shows the picture with the bar from now on.
    virtual void show(const Display& display, const ReplayBar& bar) = 0;
    // Lets at most `seconds` of wall time pass, less when a key or a press comes.
    virtual void wait(double seconds) = 0;
    // The oldest key waiting, removed: a keystroke as the game would read it.
    virtual std::optional<std::string> takeKey() = 0;
    // The frame of the oldest press on the bar, removed; presses elsewhere are dropped.
    virtual std::optional<int> takeBarPress(int end) = 0;
    // Wall seconds on a clock of the screen's own.
    virtual double now() const = 0;
    // While the viewer runs the game on to a frame unseen: the window keeps answering (the
    // page yields to the browser); keys that come wait for the viewer's next look.
    virtual void keepAnswering() = 0;
};

// Thrown by the viewer to unwind the game, which then runs again from its start; the
// replay's loop alone catches it.
struct ReplayRestart {};

// What the state file says of a replay.
struct ReplayStatus {
    int frame = 0;
    bool paused = false;
    double speed = 1;
};

class ReplayViewer {
public:
    // end: the replay's last frame (at least 1); seek: the frame to stand paused at
    // first; frameSeconds: a frame's length at 1x; screen: null for a headless replay,
    // which ends at the seek target, or at the last frame.
    ReplayViewer(int end, std::optional<int> seek, double frameSeconds, ReplayScreen* screen);

    // A play frame ended with this picture; `keys` were read in it. May throw
    // ReplayRestart, or ProgramEnd when the viewer is left (or, headless, when it stops).
    void frameEnded(const Display& display, const std::string& keys);
    // The game spent `seconds` of its own time outside play (a menu, a pause, a tune).
    void waited(const Display& display, double seconds);
    // The game starts again from its start.
    void restarted();

    ReplayStatus status() const;
    ReplayBar bar() const;
    bool catchingUp() const { return target_.has_value(); }

private:
    void stopHere(const Display& display);
    void showAndPace(const Display& display, double seconds);
    // Handles every waiting key and press, up to one that seeks.
    void takeInput();
    void handle(const std::string& key);
    // Stands paused at the frame once it is reached when `pause`, else plays on from it.
    void seek(int frame, bool pause);
    void changeSpeed(int step);

    int end_;
    double frameSeconds_;
    ReplayScreen* screen_;
    int frame_ = 0;
    std::optional<int> target_;
    bool paused_ = false;
    bool atFrameEnd_ = false;  // the picture is the one of frame_'s end, not of a wait after it
    bool pauseAtTarget_ = false;
    int speedIndex_;
    std::string keys_;
    double dueAt_ = 0;
    bool paced_ = false;  // dueAt_ is set
};

}  // namespace wendle
