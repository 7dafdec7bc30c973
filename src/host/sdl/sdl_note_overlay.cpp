// Drawing the window's note with SDL.
#include "host/sdl/sdl_note_overlay.h"

#include <SDL.h>

#include <cstdint>

#include "host/timer_overlay.h"

namespace wendle {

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

void SdlNoteOverlay::draw(int windowWidth, int windowHeight, const ViewRect& picture) {
    if (lines_.empty()) return;
    if (!made_) {
        forget();
        const NotePicture note = drawNoteLines(lines_);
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
    // Never wider than the window: a long line is drawn smaller rather than cut off.
    int scale = noteScale(windowWidth, windowHeight);
    while (scale > 1 && width_ * scale > windowWidth) --scale;
    const ViewRect place = place_(windowWidth, windowHeight, picture, width_ * scale, height_ * scale);
    const SDL_Rect target{place.x, place.y, place.width, place.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
}

}  // namespace wendle
