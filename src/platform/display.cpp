// Placeholder: the display surface is being written.
#include "platform/display.h"

namespace wendle {
Display::Display() = default;
std::int16_t toScreenCoordinate(float) { return 0; }
void Display::setScreenMode(ScreenMode m) {
    if (mode_ == m) return;
    mode_ = m;
    pixels_.assign(static_cast<std::size_t>(modeInfo(m).width * modeInfo(m).height), 0);
}
void Display::clearScreen() {}
void Display::plot(float, float, int) {}
void Display::drawBox(float, float, float, float, int) {}
void Display::fillBox(float, float, float, float, int) {}
void Display::drawCircle(float, float, float, int) {}
void Display::drawMacro(std::string_view) {}
std::int16_t Display::readPixel(float, float) const { return -1; }
void Display::setTextColour(int) {}
void Display::locate(int, int) {}
void Display::printText(std::string_view, bool) {}
void Display::printNumber(float) {}
int Display::width() const { return mode_ ? modeInfo(*mode_).width : 0; }
int Display::height() const { return mode_ ? modeInfo(*mode_).height : 0; }
}  // namespace wendle
