// The window's note (host/window_note.h), or the run timer's lines (host/timer_overlay.h),
// as an SDL texture, drawn over the window after the picture and before the window is
// shown: the game's screen never holds it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/view_geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wendle {

class SdlNoteOverlay {
public:
    // Where lines of a size go in a window whose picture lies at a place.
    using Placement = ViewRect (*)(int windowWidth, int windowHeight, const ViewRect& picture, int width, int height);

    // Which of the lines a window of a size has room for.
    using Fit = std::vector<std::string> (*)(const std::vector<std::string>& lines, int windowWidth, int windowHeight,
                                             const ViewRect& picture);

    // fit: none draws every line.
    SdlNoteOverlay(SDL_Renderer* renderer, Placement place, Fit fit = nullptr)
        : renderer_(renderer), place_(place), fit_(fit) {}
    ~SdlNoteOverlay();
    SdlNoteOverlay(const SdlNoteOverlay&) = delete;
    SdlNoteOverlay& operator=(const SdlNoteOverlay&) = delete;

    // The note to draw from now on; none hides it.
    void show(const std::optional<std::string>& text);
    // The lines to draw from now on, one under another; none hides them.
    void show(const std::vector<std::string>& lines);
    // Draws the note, if one is up, into a window of that size whose picture lies at `picture`.
    void draw(int windowWidth, int windowHeight, const ViewRect& picture);

private:
    void forget();
    // The lines to draw in that window: the texture is made again when they change.
    void refit(int windowWidth, int windowHeight, const ViewRect& picture);

    SDL_Renderer* renderer_;
    Placement place_;
    Fit fit_;
    SDL_Texture* texture_ = nullptr;
    std::vector<std::string> lines_;
    std::vector<std::string> drawn_;  // those of lines_ the window has room for
    bool made_ = false;               // the texture holds drawn_
    int width_ = 0;
    int height_ = 0;
};

}  // namespace wendle
