// The desktop executable's entry: the application with the SDL window build.
#include <memory>

#include "app/application.h"
#include "host/sdl/sdl_window_hosting.h"

// Built twice: the build tree's program names the source tree's data/, the installed one
// the installed data folder, so that neither names the other's place.
int main(int argc, char** argv) {
    const std::unique_ptr<wendle::WindowHosting> window = wendle::makeSdlWindowHosting();
    wendle::ApplicationParts parts = wendle::desktopParts();
    parts.builtInData = WENDLE_BUILT_IN_DATA;
    return wendle::runApplication({argv, argv + argc}, *window, parts);
}
