// The window and its picture: the indexed screen through the palette, enlarged by whole
// numbers with crisp edges, then smoothly into the letter-boxed rectangle.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace wendle {

class Display;

struct PresenterOptions {
    int scale = 3;
    bool fullscreen = false;
    bool squarePixels = false;
};

class SdlPresenter {
public:
    // Throws std::runtime_error when no window can be opened.
    explicit SdlPresenter(const PresenterOptions& options);
    ~SdlPresenter();
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    void present(const Display& display);
    void toggleFullscreen();

private:
    void convert(const Display& display);
    bool prepareSource(int width, int height);
    bool prepareEnlarged(int width, int height);

    bool squarePixels_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* source_ = nullptr;    // the screen at its own size, nearest-neighbour
    SDL_Texture* enlarged_ = nullptr;  // whole-number enlargement, scaled smoothly
    int sourceWidth_ = 0, sourceHeight_ = 0;
    int enlargedWidth_ = 0, enlargedHeight_ = 0;
    int maxTextureSize_ = 4096;
    std::vector<std::uint32_t> rgb_;
};

}  // namespace wendle
