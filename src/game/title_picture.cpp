// Paints the title picture value by value: colours, gaps and the three markers.
#include "game/title_picture.h"

#include <string>

#include "game/title_picture_reader.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "platform/random_numbers.h"
#include "platform/read_limits.h"
#include "platform/palette_colours.h"
#include "platform/data_folder.h"

namespace wendle {

namespace {

constexpr float BackAndErase = 888;
constexpr float RowMarker = 777;
constexpr float EndMarker = 999;
constexpr float LowestColour = -1;  // exclusive
constexpr float ColourLimit = 370;  // exclusive
constexpr float RowStep = 0.5f;     // two file rows to a screen row, about
constexpr int EraseColour = palette::Black;
constexpr int ValuesBetweenServices = 4096;

bool isColour(float value) { return value > LowestColour && value < ColourLimit; }

// The pen of one drawing; it lives only while the file is read.
struct Pen {
    float x = 0;
    float y = 0;
};

// The values painted until the end marker. The caller holds the file: this loop holds
// nothing to destroy, so the page's build makes its calls directly rather than through
// the exceptions' stubs (the picture is tens of thousands of values).
void paintValues(Platform& platform, Display& screen, TitlePictureReader& reader) {
    Pen pen;
    for (int count = 1;; ++count) {
        if (count % ValuesBetweenServices == 0) platform.service();
        const float value = reader.next();
        if (value == BackAndErase) {
            pen.x -= 1;
            screen.plot(pen.x, pen.y, EraseColour);
        } else if (value == RowMarker) {
            pen.y += RowStep;
            pen.x = 0;
        } else if (value == EndMarker) {
            return;
        } else {
            // Colours above 255 paint their low eight bits; the display does that.
            if (isColour(value)) screen.plot(pen.x, pen.y, roundHalfEven(value));
            pen.x += 1;
        }
    }
}

}  // namespace

void drawTitlePicture(Platform& platform) {
    Display& screen = platform.screen();
    screen.setScreenMode(ScreenMode::Mode320x200x256);
    const std::string where = "reading " + std::string(TitlePictureFile);
    const std::string bytes = platform.data().read(TitlePictureFile, read_limits::TitlePicture, "File not found");
    TitlePictureReader reader(bytes, where);
    paintValues(platform, screen, reader);
}

}  // namespace wendle
