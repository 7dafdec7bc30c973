// The display's screen as an indexed picture.
#include "host/indexed_picture.h"

#include "platform/screen_mode.h"

namespace wendle {

// Copies the pixels and as many palette entries as the mode has colours, so the picture keeps its
// content when the display changes later.
std::optional<IndexedPicture> pictureOf(const Display& display) {
    if (!display.mode()) return std::nullopt;
    IndexedPicture picture;
    picture.width = display.width();
    picture.height = display.height();
    picture.pixels.assign(display.pixels().begin(), display.pixels().end());
    const int colours = modeInfo(*display.mode()).colours;
    picture.palette.assign(display.palette().begin(), display.palette().begin() + colours);
    return picture;
}

}  // namespace wendle
