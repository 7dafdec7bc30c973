// The page around the game, as the host sees it: the canvas, the sound output, the
// full-screen switch and the messages. The JavaScript half lives in web/wendle_page.js.
#pragma once

#include <cstdint>
#include <string>

#include "host/view_geometry.h"

namespace wendle::web_page {

struct CanvasSize {
    int width = 0;  // in device pixels
    int height = 0;
};

// The canvas's drawing size, first matched to its size on the page.
CanvasSize canvasSize();

// Shows a width x height picture of 0xAABBGGRR pixels: enlarged by whole factors
// without smoothing, then smoothly into `view`, the rest of the canvas black.
void drawPicture(const std::uint32_t* pixels, int width, int height, const Enlargement& factor,
                 const ViewRect& view);

void toggleFullscreen();

// Sound: starts the page's audio (suspended until the player's first key or click).
void startAudio(bool muted, int sampleRate);
// Samples (at the rate given to startAudio) the audio output wants now to stay ahead of its clock, or -1 while it does not
// run (suspended, muted from the start, closed).
int audioSamplesWanted();
void playAudio(const float* samples, int count);
std::uint64_t audioUnderruns();

// A bad parameter and the like: shown on the page, written to the console.
void showMessage(const std::string& text);
// The program has ended; the page says so and offers another game.
void programEnded(int status, const std::string& reason);

}  // namespace wendle::web_page
