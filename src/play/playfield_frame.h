// The bevelled frame of five three-pixel bands around the grid of tiles.
#pragma once

namespace wendle {

class Display;

void drawPlayfieldFrame(Display& display);

}  // namespace wendle
