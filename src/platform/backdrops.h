// The two speckle backdrops: 640 random square or circle specks over the whole screen.
#pragma once

namespace wendle {

class Display;
class RandomSequence;

void drawSquareSpecks(Display& display, RandomSequence& random, float size, float colour);
void drawCircleSpecks(Display& display, RandomSequence& random, float size, float colour);

}  // namespace wendle
