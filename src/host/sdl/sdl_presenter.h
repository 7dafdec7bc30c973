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
    // A texture kept while the size it is needed at stays the same.
    struct SizedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    void convert(const Display& display);
    // access is an SDL_TextureAccess; smooth picks linear rather than nearest scaling.
    bool prepare(SizedTexture& sized, int width, int height, int access, bool smooth);

    bool squarePixels_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SizedTexture source_;    // the screen at its own size, nearest-neighbour
    SizedTexture enlarged_;  // whole-number enlargement, scaled smoothly
    int maxTextureSize_ = 4096;
    std::vector<std::uint32_t> rgb_;
};

}  // namespace wendle
