// The C++ side of the page's glue: each call hands over to Module.wendlePage.
#include "host/web/web_page.h"

#include <emscripten.h>

namespace wendle::web_page {

namespace {

// clang-format off
EM_JS(int, pageCanvasWidth, (), { return Module.wendlePage.canvasSize()[0]; });
// An EM_JS function hands back a single number, so the canvas's size takes two calls to the page,
// one for each side.
EM_JS(int, pageCanvasHeight, (), { return Module.wendlePage.canvasSize()[1]; });
// pixels arrives in JavaScript as a plain number, the picture's address in the program's memory;
// width and height are what tell the page how much lies there.
EM_JS(void, pageDraw, (const void* pixels, int width, int height, int factorX, int factorY), {
    Module.wendlePage.draw(pixels, width, height, factorX, factorY);
});
EM_JS(void, pageClearGhost, (int width, int height), { Module.wendlePage.clearGhost(width, height); });
EM_JS(void, pageGhostStrip, (int left, int top, int width, int height, int red, int green, int blue),
      { Module.wendlePage.ghostStrip(left, top, width, height, red, green, blue); });
EM_JS(void, pageToggleFullscreen, (), { Module.wendlePage.toggleFullscreen(); });
// A C++ bool crosses as an int, 0 or 1, and `!== 0` makes a real JavaScript boolean of it again.
EM_JS(void, pageStartAudio, (int muted, int rate), { Module.wendlePage.startAudio(muted !== 0, rate); });
EM_JS(int, pageAudioWanted, (), { return Module.wendlePage.audioWanted(); });
EM_JS(void, pagePlayAudio, (const float* samples, int count), { Module.wendlePage.playAudio(samples, count); });
// The count comes back as a double, the form every JavaScript number has; audioUnderruns() casts
// it to a whole number.
EM_JS(double, pageAudioUnderruns, (), { return Module.wendlePage.audioUnderruns(); });
// Asks the global object itself, not Module.wendlePage. A worker has no window there, and reading
// it through globalThis gives undefined, where the bare name would throw.
EM_JS(int, pageHasWindow, (), { return globalThis.window ? 1 : 0; });
EM_JS(int, pageIsHidden, (), { return Module.wendlePage.pageHidden() ? 1 : 0; });
EM_JS(int, pageHolds, (), { return Module.wendlePage.holdsGame() ? 1 : 0; });
EM_JS(int, pageArrowKeysSteer, (), { return Module.wendlePage.arrowKeysSteer() ? 1 : 0; });
// UTF8ToString makes a JavaScript string of its own from the bytes, so the C++ text has to live
// only until the call returns. The other calls that pass text rely on the same.
EM_JS(void, pageShowMessage, (const char* text), { Module.wendlePage.showMessage(UTF8ToString(text)); });
EM_JS(void, pageProgramEnded, (int status, const char* reason), {
    Module.wendlePage.programEnded(status, UTF8ToString(reason));
});
// A negative frame means there is none and reaches the page as null; frame 0 stays 0, a frame like
// any other.
EM_JS(void, pageSharedLevelChecked, (int proven, int frame), {
    Module.wendlePage.sharedLevelChecked(proven !== 0, frame < 0 ? null : frame);
});
// frame and par turn to null independently: a frame of 120 with a par of -1 arrives as 120 and
// null.
EM_JS(void, pageRunChecked, (int level, int completed, int frame, int par), {
    Module.wendlePage.runChecked(level, completed !== 0, frame < 0 ? null : frame, par < 0 ? null : par);
});
EM_JS(void, pageTurnGiven, (), { Module.wendlePage.turnGiven(); });
EM_JS(void, pageRunLinkMade, (const char* link), { Module.wendlePage.runLinkMade(UTF8ToString(link)); });
EM_JS(void, pagePausedChanged, (int paused), { Module.wendlePage.pausedChanged(paused !== 0); });
EM_JS(void, pageTimerChanged, (const char* state), { Module.wendlePage.timerChanged(UTF8ToString(state)); });
EM_JS(void, pageReplayShown, (int frame, int end, int paused, const char* speed, const char* keys), {
    Module.wendlePage.replayShown(frame, end, paused !== 0, UTF8ToString(speed), UTF8ToString(keys));
});
EM_JS(void, pageBestRunsKept, (const char* runs), { Module.wendlePage.bestRunsKept(UTF8ToString(runs)); });
// clang-format on

constexpr int NoFrame = -1;

}  // namespace

CanvasSize canvasSize() { return {pageCanvasWidth(), pageCanvasHeight()}; }

// The two enlargement factors go over as separate ints, since a C++ struct has no form that the
// JavaScript side could read by field.
void drawPicture(const std::uint32_t* pixels, int width, int height, const Enlargement& factor) {
    pageDraw(pixels, width, height, factor.x, factor.y);
}

// The layer is cleared before any strip is drawn, even for an empty list. That is how the last
// ghost disappears when there is none now, and how a moving one leaves no trail.
void drawGhost(const std::vector<OutlineStrip>& strips, int width, int height) {
    pageClearGhost(width, height);
    for (const OutlineStrip& strip : strips) {
        const GhostBox& cells = strip.cells;
        // right and bottom are the last cells inside the strip, not one past it, hence the + 1:
        // cells 3 to 5 give a width of 3, and a strip with left equal to right is still one cell
        // wide.
        pageGhostStrip(cells.left, cells.top, cells.right - cells.left + 1, cells.bottom - cells.top + 1,
                       strip.colour.r, strip.colour.g, strip.colour.b);
    }
}

void toggleFullscreen() { pageToggleFullscreen(); }

void startAudio(bool muted, int sampleRate) { pageStartAudio(muted ? 1 : 0, sampleRate); }

int audioSamplesWanted() { return pageAudioWanted(); }

void playAudio(const float* samples, int count) { pagePlayAudio(samples, count); }

std::uint64_t audioUnderruns() { return static_cast<std::uint64_t>(pageAudioUnderruns()); }

bool hasWindow() { return pageHasWindow() != 0; }

bool pageHidden() { return pageIsHidden() != 0; }

bool arrowKeysSteer() { return pageArrowKeysSteer() != 0; }

bool pageHoldsGame() { return pageHolds() != 0; }

void showMessage(const std::string& text) { pageShowMessage(text.c_str()); }

void programEnded(int status, const std::string& reason) { pageProgramEnded(status, reason.c_str()); }

// An optional cannot cross into JavaScript, so a missing frame travels as NoFrame (-1), which
// pageSharedLevelChecked turns into null. This works as long as real frames are never negative.
void sharedLevelChecked(bool proven, std::optional<int> frame) {
    pageSharedLevelChecked(proven ? 1 : 0, frame.value_or(NoFrame));
}

void runChecked(int level, bool completed, std::optional<int> frame, std::optional<int> par) {
    pageRunChecked(level, completed ? 1 : 0, frame.value_or(NoFrame), par.value_or(NoFrame));
}

void turnGiven() { pageTurnGiven(); }

void runLinkMade(const std::string& link) { pageRunLinkMade(link.c_str()); }

void pausedChanged(bool paused) { pagePausedChanged(paused ? 1 : 0); }

void timerChanged(const std::string& state) { pageTimerChanged(state.c_str()); }

// The c_str() pointers belong to bar, which outlives the call; the page gets copies of both texts.
void replayShown(const ReplayBar& bar) {
    pageReplayShown(bar.frame, bar.end, bar.paused ? 1 : 0, bar.speed.c_str(), bar.keys.c_str());
}

// A timer, not a message posted to itself: the browser takes its input and draws only in
// the gap a timer leaves (a posted message comes back before them, and a click waits).
void yieldTurn() { emscripten_sleep(0); }

void bestRunsKept(const std::string& runs) { pageBestRunsKept(runs.c_str()); }

}  // namespace wendle::web_page
