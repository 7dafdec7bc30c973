// Each speck takes its x from one random value and its y from the next; circle specks
// take one more value per circle for its radius.
#include "platform/backdrops.h"

#include "platform/display.h"
#include "platform/random_numbers.h"

namespace wendle {

namespace {

constexpr int SpeckCount = 640;
constexpr float ScreenWidth = 320;
constexpr float ScreenHeight = 200;
constexpr float MaxCircleRadius = 2;

template <typename PaintOne>
void drawSpecks(RandomSequence& random, float size, PaintOne paint) {
    for (int speck = 0; speck < SpeckCount; ++speck) {
        const float x = floorOf(random.next() * ScreenWidth);
        const float y = floorOf(random.next() * ScreenHeight);
        for (int i = 0; static_cast<float>(i) <= size; ++i) {
            for (int j = 0; static_cast<float>(j) <= size; ++j) {
                paint(x + static_cast<float>(i), y + static_cast<float>(j));
            }
        }
    }
}

}  // namespace

void drawSquareSpecks(Display& display, RandomSequence& random, float size, float colour) {
    drawSpecks(random, size, [&](float x, float y) { display.plot(x, y, roundHalfEven(colour)); });
}

void drawCircleSpecks(Display& display, RandomSequence& random, float size, float colour) {
    drawSpecks(random, size, [&](float x, float y) {
        const float radius = MaxCircleRadius * random.next();
        display.drawCircle(x, y, radius, roundHalfEven(colour));
    });
}

}  // namespace wendle
