// The page around the game, as the host sees it: the canvas, the sound output, the
// full-screen switch and the messages. The JavaScript half is Module.wendlePage, made by
// web/wendle_page.js on the page's thread and by web/wendle_worker_glue.js in a worker.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/ghost_outline.h"
#include "host/replay_bar.h"
#include "host/view_geometry.h"

namespace wendle::web_page {

struct CanvasSize {
    int width = 0;  // in device pixels
    int height = 0;
    bool operator==(const CanvasSize&) const = default;
};

// The canvas's size on the page, where it always has the picture's 4:3 shape.
CanvasSize canvasSize();

// Shows a width x height picture of 0xAABBGGRR pixels: the canvas holds it enlarged by
// whole factors without smoothing, and the page scales that smoothly to the canvas's size.
void drawPicture(const std::uint32_t* pixels, int width, int height, const Enlargement& factor);

// The ghost's strips (none: no ghost) over a width x height picture, on a layer of the
// page's own above the canvas.
void drawGhost(const std::vector<OutlineStrip>& strips, int width, int height);

void toggleFullscreen();

// Sound: starts the page's audio (suspended until the player's first key or click).
void startAudio(bool muted, int sampleRate);
// Samples (at the rate given to startAudio) the audio output wants now to stay ahead of its clock, or -1 while it does
// not run (suspended, muted from the start, closed).
int audioSamplesWanted();
void playAudio(const float* samples, int count);
std::uint64_t audioUnderruns();

// The program runs on the page's own thread, whose window events the host takes itself;
// in a worker the page forwards them (WebHost's forwarded events).
bool hasWindow();

// The page's state and settings, as the host reads them.
bool pageHidden();      // the tab is in the background: the game pauses
bool arrowKeysSteer();  // the settings panel's "arrow keys steer" (off unless chosen)
// A question or the settings panel is open, or the page lost the focus and the player
// wants the game to stand still then: the game pauses while it holds.
bool pageHoldsGame();

// A bad parameter and the like: shown on the page, written to the console.
void showMessage(const std::string& text);
// The program has ended; the page says so and offers another game.
void programEnded(int status, const std::string& reason);
// A shared level's proof was replayed before play: whether it holds, and the frame it
// completes the level in; the page says so above the picture.
void sharedLevelChecked(bool proven, std::optional<int> frame);
// A run code's keys were replayed before play: its level (0 to 21), whether they complete
// it, in which frame, and the level's par (none for other cells than the level's); the
// page says so above the picture, with the player's best it keeps.
void runChecked(int level, bool completed, std::optional<int> frame, std::optional<int> par);
// The game gives the browser its turn: a page that shows the game from elsewhere (a
// worker's page) learns its state now.
void turnGiven();
// The latest run link ("": none yet), which the page's button copies.
void runLinkMade(const std::string& link);
// The game now stands paused, or goes on again: the page's Pause button follows it.
void pausedChanged(bool paused);
// The run timer's state changed (WindowOptions::timerState's JSON text): the page shows it.
void timerChanged(const std::string& state);
// The replay viewer's bar as the picture last shown has it; the page's seek bar shows it.
void replayShown(const ReplayBar& bar);
// A beaten best's attempt was kept: the best runs as {"level/difficulty": run code}, for
// the page's storage.
void bestRunsKept(const std::string& runs);

// Gives the browser one turn (its input, an animation frame that is due) and comes back
// when it has had it: the caller's stack is suspended meanwhile.
void yieldTurn();

}  // namespace wendle::web_page
