// Each strip is one filled rectangle of the window, covering its picture pixels whole.
#include "host/sdl/sdl_ghost_outline.h"

#include <SDL.h>

namespace wendle {

void drawGhostOutline(SDL_Renderer* renderer, const GhostBox& box, const ViewRect& view, int width, int height) {
    for (const OutlineStrip& strip : ghostOutline(box, width, height)) {
        const ViewRect rect = windowRectOf(strip.cells, view, width, height);
        const SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
        SDL_SetRenderDrawColor(renderer, strip.colour.r, strip.colour.g, strip.colour.b, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(renderer, &target);
    }
}

}  // namespace wendle
