// The window and its picture: the indexed screen through the palette, enlarged by whole
// numbers with crisp edges, then smoothly into the letter-boxed rectangle.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ghost_outline.h"
#include "host/replay_bar.h"
#include "host/sdl/present_log.h"
#include "platform/vga_palette.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace wendle {

class Display;
class SdlNoteOverlay;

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

    // Shows the display, whatever was shown before: whether a picture is new is the
    // host's to know.
    void present(const Display& display);
    void toggleFullscreen();
    void setTitle(const std::string& title);
    bool fullscreen() const { return fullscreen_; }
    // Takes over a change the window manager made (its own full-screen key, say).
    void windowChanged();
    // The window's note over its border from the next present on; none takes it away.
    void showNote(const std::optional<std::string>& text);
    // The run timer's lines over the border above the picture; none takes them away.
    void showTimer(const std::vector<std::string>& lines);
    // The ghost's outline over the picture from the next present on; none takes it away.
    void showGhost(const std::optional<GhostBox>& box) { ghost_ = box; }
    // The replay viewer's seek bar over the picture's bottom rows, its lines above it; none
    // takes them away.
    void showReplayBar(const std::optional<ReplayBar>& bar);

private:
    // A texture kept while the size it is needed at stays the same.
    struct SizedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    void setFullscreen(bool on);
    void convert(const Display& display);
    void drawReplayBar(const ViewRect& picture, int screenHeight);
    // access is an SDL_TextureAccess; smooth picks linear rather than nearest scaling.
    bool prepare(SizedTexture& sized, int width, int height, int access, bool smooth);

    bool squarePixels_;
    bool fullscreen_ = false;
    // With no window manager, full screen is a borderless window over the whole display,
    // and this is where the window was before it.
    bool coveringDisplay_ = false;
    int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SizedTexture source_;    // the screen at its own size, nearest-neighbour
    SizedTexture enlarged_;  // whole-number enlargement, scaled smoothly
    int maxTextureSize_ = 4096;
    std::unique_ptr<SdlNoteOverlay> note_;
    std::unique_ptr<SdlNoteOverlay> timer_;
    std::optional<GhostBox> ghost_;
    std::unique_ptr<SdlNoteOverlay> replayLines_;
    std::optional<ReplayBar> replayBar_;
    std::vector<std::uint32_t> rgb_;
    PresentLog presentLog_;
};

}  // namespace wendle
