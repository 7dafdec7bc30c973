// Presenting the display in an SDL window.
#include "host/sdl/sdl_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "host/sdl/window_loss.h"
#include "host/sdl/sdl_drivers.h"
#include "host/sdl/sdl_ghost_outline.h"
#include "host/sdl/sdl_note_overlay.h"
#include "host/sdl/sdl_window_manager.h"
#include "host/timer_overlay.h"
#include "host/view_geometry.h"
#include "platform/display.h"

namespace wendle {

namespace {

// Every present redraws the whole window. Palette indices become ARGB pixels in source_, are
// enlarged by whole numbers into enlarged_, and go from there into the letter-boxed view; the
// ghost, timer, seek bar, its lines and the note are laid on top in that order. The show methods
// only store what the next present draws. The overlays and both textures belong to the renderer,
// so they are made after it and freed before it.
constexpr int BaseWidth = 320;
constexpr int BaseHeight = 200;
// 320 x 240 is 4:3, so at scale 3 the window asked for is 960 x 720, or 960 x 600 with square
// pixels.
constexpr int BaseHeightAt4By3 = 240;
// The seek bar's colours: a dark track, the played part lit in amber.
constexpr Uint8 ReplayTrackGrey = 48;
constexpr Uint8 ReplayPlayedGreen = 176;

// Alpha is full, so the picture is opaque: r 255, g 176, b 0 give 0xffffb000.
std::uint32_t argb(const Rgb& colour) {
    return 0xff000000u | (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
}

// The window asked for, shrunk to the display's usable area (the desktop less its panels)
// if it would run off it, keeping its shape.
SDL_Point fittingSize(int width, int height) {
    SDL_Rect usable{};
    // With no usable area to go by, the size asked for stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {width, height};
    if (width <= usable.w && height <= usable.h) return {width, height};
    const ViewRect fitted = letterbox(usable.w, usable.h, static_cast<double>(width) / height);
    // A very narrow area could round a side down to 0, which is no size for a window.
    return {std::max(1, fitted.width), std::max(1, fitted.height)};
}

}  // namespace

SdlPresenter::SdlPresenter(const PresenterOptions& options) : squarePixels_(options.squarePixels) {
    initVideo();
    const int baseHeight = options.squarePixels ? BaseHeight : BaseHeightAt4By3;
    const SDL_Point size = fittingSize(BaseWidth * options.scale, baseHeight * options.scale);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow("wendle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    // The picture is enlarged by drawing into a texture, so the renderer must support render
    // targets.
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer_ == nullptr) {
        // The text is copied first, because the clean-up calls below may replace SDL's error. A
        // constructor that throws gets no destructor call, so the window and the video subsystem
        // are undone here.
        const std::string error = SDL_GetError();
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + error);
    }
    watchWindowLoss(window_);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
        // One limit serves both directions, so it has to be the smaller. If the renderer reports
        // none, the default of 4096 stays.
        maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    note_ = std::make_unique<SdlNoteOverlay>(renderer_, &notePlace);
    timer_ = std::make_unique<SdlNoteOverlay>(renderer_, &timerPlace, &timerLinesThatFit);
    replayLines_ = std::make_unique<SdlNoteOverlay>(renderer_, &replayLinesPlace);
    // Made full screen only once it exists, so that the way to get there can be chosen.
    if (options.fullscreen) setFullscreen(true);
    // The window is black until the first present.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

SdlPresenter::~SdlPresenter() {
    // Left to the members' own destruction, the overlays would free their textures after the body
    // below had already destroyed the renderer.
    note_.reset();
    timer_.reset();
    replayLines_.reset();
    if (enlarged_.texture != nullptr) SDL_DestroyTexture(enlarged_.texture);
    if (source_.texture != nullptr) SDL_DestroyTexture(source_.texture);
    // Without its connection, taking the window down waits for ever on the server's
    // answer: SDL keeps it, the process ends next, and a server still running drops it.
    if (windowLoss() != WindowLoss::NotLost) return;
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPresenter::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void SdlPresenter::showNote(const std::optional<std::string>& text) { note_->show(text); }

void SdlPresenter::showTimer(const std::vector<std::string>& lines) { timer_->show(lines); }

void SdlPresenter::showReplayBar(const std::optional<ReplayBar>& bar) {
    replayBar_ = bar;
    // The bar is filled afresh at each present, while its lines are cached as a texture; an empty
    // list hides them.
    replayLines_->show(bar ? replayBarLines(*bar) : std::vector<std::string>{});
}

// A dark track with the played part lit, drawn straight on the window's picture.
void SdlPresenter::drawReplayBar(const ViewRect& picture, int screenHeight) {
    if (!replayBar_) return;
    const ViewRect strip = replayBarStrip(picture, screenHeight);
    const ViewRect played = replayBarPlayed(strip, *replayBar_);
    const SDL_Rect track{strip.x, strip.y, strip.width, strip.height};
    const SDL_Rect lit{played.x, played.y, played.width, played.height};
    SDL_SetRenderDrawColor(renderer_, ReplayTrackGrey, ReplayTrackGrey, ReplayTrackGrey, 255);
    SDL_RenderFillRect(renderer_, &track);
    SDL_SetRenderDrawColor(renderer_, 255, ReplayPlayedGreen, 0, 255);
    // Painted over the full track, so the unplayed rest stays dark.
    SDL_RenderFillRect(renderer_, &lit);
}

void SdlPresenter::toggleFullscreen() { setFullscreen(!fullscreen_); }

void SdlPresenter::windowChanged() {
    // A window that merely covers the display has no full-screen flag in SDL, so reading the flags
    // then would wrongly turn fullscreen_ off.
    if (!coveringDisplay_) fullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// SDL's full screen is the window manager's to grant. Without one the window would keep
// its size while SDL took it for the display's; a borderless window over the display is
// the same to the player, and SDL learns the size X really gives it.
void SdlPresenter::setFullscreen(bool on) {
    // A second call with the same value must not get through: it would save the covering size as
    // the windowed one.
    if (on == fullscreen_) return;
    fullscreen_ = on;
    if (on && !windowManagerRuns(window_)) {
        // Saved before the window is moved, for the way back.
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_Rect bounds{};
        // A negative display index means SDL could not tell, and the first display is used. If the
        // bounds fail too, the window has not been touched yet and only the flag goes back.
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) {
            fullscreen_ = false;
            return;
        }
        coveringDisplay_ = true;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        SDL_RaiseWindow(window_);
    } else if (!on && coveringDisplay_) {
        // The way out follows how full screen was entered, not whether a window manager runs by
        // now.
        coveringDisplay_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    } else {
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

bool SdlPresenter::prepare(SizedTexture& sized, int width, int height, int access, bool smooth) {
    // Access and scaling are not compared: each of the two textures is asked for with the same
    // ones at every call.
    if (sized.texture != nullptr && width == sized.width && height == sized.height) return true;
    if (sized.texture != nullptr) SDL_DestroyTexture(sized.texture);
    // On failure the new size is stored beside a null texture, so the next call does not take it
    // for ready and tries again.
    sized = {SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, width, height), width, height};
    if (sized.texture == nullptr) return false;
    // The mode applies when this texture is copied from: nearest keeps the enlargement crisp,
    // linear smooths the last step into the view.
    SDL_SetTextureScaleMode(sized.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return true;
}

void SdlPresenter::convert(const Display& display) {
    const auto& pixels = display.pixels();
    const auto& palette = display.palette();
    // Every pixel is looked up at each present, so a palette change shows even when the indices
    // are the same.
    rgb_.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), rgb_.begin(),
                   [&](PaletteIndex index) { return argb(palette[index]); });
}

void SdlPresenter::present(const Display& display) {
    SDL_SetRenderTarget(renderer_, nullptr);
    // Set each time, because the seek bar leaves amber as the draw colour and the borders would be
    // cleared with it.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const int width = display.width();
    const int height = display.height();
    int outputWidth = 0, outputHeight = 0;
    // Measured in pixels, which can be more than the window's own size on a high-density display.
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const ViewRect view = letterbox(outputWidth, outputHeight, pictureAspect(width, height, squarePixels_));
    const Enlargement factor = enlargement(width, height, view, maxTextureSize_);
    // With no screen, no room or no texture, the picture is left out and the overlays are still
    // drawn over black.
    if (width > 0 && view.width > 0 && prepare(source_, width, height, SDL_TEXTUREACCESS_STREAMING, false) &&
        prepare(enlarged_, width * factor.x, height * factor.y, SDL_TEXTUREACCESS_TARGET, true)) {
        convert(display);
        // The last argument is the length of a row in bytes: 320 pixels of 4 bytes make 1280.
        SDL_UpdateTexture(source_.texture, nullptr, rgb_.data(), width * static_cast<int>(sizeof(std::uint32_t)));
        SDL_SetRenderTarget(renderer_, enlarged_.texture);
        SDL_RenderCopy(renderer_, source_.texture, nullptr, nullptr);
        // Back to the window before enlarged_ is read, since a texture cannot be drawn into
        // itself.
        SDL_SetRenderTarget(renderer_, nullptr);
        const SDL_Rect target{view.x, view.y, view.width, view.height};
        SDL_RenderCopy(renderer_, enlarged_.texture, nullptr, &target);
        if (ghost_) drawGhostOutline(renderer_, *ghost_, view, width, height);
    }
    timer_->draw(outputWidth, outputHeight, view);
    drawReplayBar(view, height);
    replayLines_->draw(outputWidth, outputHeight, view);
    note_->draw(outputWidth, outputHeight, view);
    SDL_RenderPresent(renderer_);
    presentLog_.presented();
}

}  // namespace wendle
