// The desktop executable's entry: the application with the SDL window build.
#include "app/application.h"
#include "host/sdl/sdl_window_hosting.h"

// Built twice: the build tree's program names the source tree's data/, the installed one
// the installed data folder, so that neither names the other's place.
int main(int argc, char** argv) {
    const wendle::SdlWindowHosting window;
    wendle::ApplicationParts parts = wendle::desktopParts();
    parts.builtInData = WENDLE_BUILT_IN_DATA;
    return wendle::runApplication({argv, argv + argc}, window, parts);
}
