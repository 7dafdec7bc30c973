// The window's note (host/window_note.h) as an SDL texture, drawn over the window after
// the picture and before the window is shown: the game's screen never holds it.
#pragma once

#include <optional>
#include <string>

#include "host/view_geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wendle {

class SdlNoteOverlay {
public:
    explicit SdlNoteOverlay(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlNoteOverlay();
    SdlNoteOverlay(const SdlNoteOverlay&) = delete;
    SdlNoteOverlay& operator=(const SdlNoteOverlay&) = delete;

    // The note to draw from now on; none hides it.
    void show(const std::optional<std::string>& text);
    // Draws the note, if one is up, into a window of that size whose picture lies at `picture`.
    void draw(int windowWidth, int windowHeight, const ViewRect& picture);

private:
    void forget();

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::optional<std::string> text_;
    bool made_ = false;  // the texture holds text_
    int width_ = 0;
    int height_ = 0;
};

}  // namespace wendle
