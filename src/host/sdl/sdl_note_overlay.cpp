// Drawing the window's note with SDL.
#include "host/sdl/sdl_note_overlay.h"

#include <SDL.h>

#include <cstdint>
#include <utility>

#include "host/timer_overlay.h"

namespace wendle {

// Lines of text are kept as one texture, which is built again only when what is drawn changes. The
// show calls store the lines and mark the texture stale; each draw asks refit which of them the
// window has room for, rebuilds the texture if needed and copies it scaled to its place. The
// renderer is borrowed, so an overlay has to be destroyed before it.
SdlNoteOverlay::~SdlNoteOverlay() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

void SdlNoteOverlay::show(const std::optional<std::string>& text) {
    show(text ? std::vector<std::string>{*text} : std::vector<std::string>{});
}

void SdlNoteOverlay::show(const std::vector<std::string>& lines) {
    if (lines == lines_) return;
    lines_ = lines;
    made_ = false;
}

void SdlNoteOverlay::forget() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    made_ = false;
}

void SdlNoteOverlay::refit(int windowWidth, int windowHeight, const ViewRect& picture) {
    std::vector<std::string> drawn = fit_ != nullptr ? fit_(lines_, windowWidth, windowHeight, picture) : lines_;
    // Checked at every draw, since a resized window can change what fits while lines_ stays the
    // same.
    if (made_ && drawn == drawn_) return;
    drawn_ = std::move(drawn);
    made_ = false;
}

void SdlNoteOverlay::draw(int windowWidth, int windowHeight, const ViewRect& picture) {
    if (lines_.empty()) return;
    refit(windowWidth, windowHeight, picture);
    if (!made_) {
        // This leaves made_ false, so when the texture cannot be created the next draw tries
        // again.
        forget();
        const NotePicture note = drawNoteLines(drawn_);
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, note.width, note.height);
        if (texture_ == nullptr) return;  // no note rather than no picture
        SDL_UpdateTexture(texture_, nullptr, note.argb.data(), note.width * static_cast<int>(sizeof(std::uint32_t)));
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        width_ = note.width;
        height_ = note.height;
        made_ = true;
    }
    // The texture holds the lines unscaled; a new scale changes only the target rectangle.
    const int scale = noteLinesScale(windowWidth, windowHeight, width_);
    const ViewRect place = place_(windowWidth, windowHeight, picture, width_ * scale, height_ * scale);
    const SDL_Rect target{place.x, place.y, place.width, place.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
}

}  // namespace wendle
