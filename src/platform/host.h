// What the platform needs from the machine it runs on: keys, time, presenting, sound.
// A window host (SDL) and a headless host (demo input, virtual clock) implement it;
// nothing in the platform or the game knows which one runs.
#pragma once

#include <optional>
#include <string>

#include "platform/pointer.h"

namespace wendle {

class Display;
class Sequencer;

class Host {
public:
    virtual ~Host() = default;

    // Called once by the Platform: the display to present and the sequencer to drive
    // (from the audio device's sample clock, a timer, or the virtual clock).
    virtual void attach(const Display& display, Sequencer& sequencer) = 0;

    // Pump input into the keystroke queue and present the display at most about
    // 60 times a second. Never changes the pixels. A window host may wait a few
    // milliseconds for an event when nothing happened since the last call, so that a
    // busy poll does not burn a core.
    virtual void service() = 0;

    // The oldest queued keystroke, removed, or nothing: one character, or code 0 and
    // a scan code. Headless: the demo's next poll result. Throws ProgramEnd when the
    // input has run out (end of demo, time limit, window closed).
    virtual std::optional<std::string> takeKeystroke() = 0;

    // The oldest queued press of a mouse button over the picture, removed, or nothing.
    // The game never asks; the level editor does. Hosts without a pointer have none.
    virtual std::optional<PointerPress> takePointerPress() { return std::nullopt; }

    // Closing the window ends the program (takeKeystroke and the waits throw ProgramEnd)
    // unless closes are held: then the host only notes the request, for
    // takeCloseRequest, and the program goes on. The level editor holds them so that it
    // can ask to save first. Hosts without a window never have a close to note.
    virtual void holdCloseRequests(bool /*held*/) {}
    // True once for each close noted while closes were held.
    virtual bool takeCloseRequest() { return false; }

    // What the window's title bar shows; hosts without a title bar ignore it.
    virtual void setTitle(const std::string& /*title*/) {}
    // Puts text on the system's clipboard (the editor's share link); false where the host
    // has no clipboard or the copy failed.
    virtual bool copyText(const std::string& text) {
        (void)text;
        return false;
    }

    // The run link the window's copy key puts on the clipboard: "" until there is one. The
    // key is the window's only once a run link has been offered, so without run links the
    // game sees every key as before. Hosts without the key ignore it.
    virtual void offerRunLink(const std::string& link) { (void)link; }

    // The frame the page's own seek bar last asked the replay viewer for, removed; hosts
    // without such a bar have none (a window's bar is pressed through takePointerPress).
    virtual std::optional<int> takeReplaySeek() { return std::nullopt; }

    // Drop every queued keystroke.
    virtual void clearKeystrokes() = 0;

    // Clear the key-press signal, then wait until a key goes down (modifiers and
    // repeats count) or `seconds` have passed; a negative value waits without limit.
    // Consumes no keystroke: the key that ended the wait stays queued.
    virtual void waitForKeyPress(double seconds) = 0;

    // Let `seconds` pass while the game waits on the music player; the sequencer keeps
    // running meanwhile (headless: it is advanced by exactly that time). A window host,
    // whose sound moves on a block at a time, may let up to a block pass instead.
    virtual void idle(double seconds) = 0;

    // The end of one frame of the play loop: the host paces frames here.
    virtual void endFrame() = 0;

    // True while the player (or the window's focus) holds the game still; the host's
    // clock stands with it. A demo and a headless run are never paused.
    virtual bool paused() const { return false; }

    // Seconds since the program started, on the host's clock (virtual when headless).
    virtual double clockSeconds() const = 0;
};

}  // namespace wendle
