// The ghost's rings drawn by the renderer over the picture it has just copied, after the
// game's pixels were converted: the game's screen never holds them.
#pragma once

#include "host/ghost_outline.h"

struct SDL_Renderer;

namespace wendle {

// `box` of a width x height picture shown in `view`.
void drawGhostOutline(SDL_Renderer* renderer, const GhostBox& box, const ViewRect& view, int width, int height);

}  // namespace wendle
