// Presenting the display in an SDL window.
#include "host/sdl/sdl_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/view_geometry.h"
#include "platform/display.h"

namespace wendle {

namespace {

constexpr int BaseWidth = 320;
constexpr int BaseHeight = 200;
constexpr int BaseHeightAt4By3 = 240;

// SDL falls back on these when no display answers; their windows are seen by nobody, so a
// player would wait on a program that seems to hang. Named in SDL_VIDEODRIVER (which SDL
// reads as this hint) they are what was asked for.
bool showsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

void refuseInvisibleWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || !showsNothing(driver) || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(
        "cannot open a window: no display answered (is DISPLAY or WAYLAND_DISPLAY set?); "
        "--headless plays without one");
}

std::uint32_t argb(const Rgb& colour) {
    return 0xff000000u | (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
}

}  // namespace

SdlPresenter::SdlPresenter(const PresenterOptions& options) : squarePixels_(options.squarePixels) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    refuseInvisibleWindow();
    const int width = BaseWidth * options.scale;
    const int height = (options.squarePixels ? BaseHeight : BaseHeightAt4By3) * options.scale;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("wendle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer_ == nullptr) {
        const std::string error = SDL_GetError();
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + error);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
        maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

SdlPresenter::~SdlPresenter() {
    if (enlarged_.texture != nullptr) SDL_DestroyTexture(enlarged_.texture);
    if (source_.texture != nullptr) SDL_DestroyTexture(source_.texture);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPresenter::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlPresenter::prepare(SizedTexture& sized, int width, int height, int access, bool smooth) {
    if (sized.texture != nullptr && width == sized.width && height == sized.height) return true;
    if (sized.texture != nullptr) SDL_DestroyTexture(sized.texture);
    sized = {SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, width, height), width, height};
    if (sized.texture == nullptr) return false;
    SDL_SetTextureScaleMode(sized.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return true;
}

void SdlPresenter::convert(const Display& display) {
    const auto& pixels = display.pixels();
    const auto& palette = display.palette();
    rgb_.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), rgb_.begin(),
                   [&](PaletteIndex index) { return argb(palette[index]); });
}

void SdlPresenter::present(const Display& display) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const int width = display.width();
    const int height = display.height();
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const ViewRect view = letterbox(outputWidth, outputHeight, pictureAspect(width, height, squarePixels_));
    const Enlargement factor = enlargement(width, height, view, maxTextureSize_);
    if (width > 0 && view.width > 0 && prepare(source_, width, height, SDL_TEXTUREACCESS_STREAMING, false) &&
        prepare(enlarged_, width * factor.x, height * factor.y, SDL_TEXTUREACCESS_TARGET, true)) {
        convert(display);
        SDL_UpdateTexture(source_.texture, nullptr, rgb_.data(), width * static_cast<int>(sizeof(std::uint32_t)));
        SDL_SetRenderTarget(renderer_, enlarged_.texture);
        SDL_RenderCopy(renderer_, source_.texture, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        const SDL_Rect target{view.x, view.y, view.width, view.height};
        SDL_RenderCopy(renderer_, enlarged_.texture, nullptr, &target);
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace wendle
