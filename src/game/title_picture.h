// The title picture: read from the data folder's TitlePictureFile and painted as it is read.
#pragma once

namespace wendle {

class Platform;

// Sets the 320 x 200 mode (a no-op when it is on, so the picture lands over whatever
// the screen shows) and paints the file from the top-left pixel. A missing file or one
// without its end marker throws FatalError.
void drawTitlePicture(Platform& platform);

}  // namespace wendle
