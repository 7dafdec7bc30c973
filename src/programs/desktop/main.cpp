// The desktop executable's entry: the application with the SDL window build.
#include "app/application.h"
#include "host/sdl/sdl_window_hosting.h"

int main(int argc, char** argv) {
    const wendle::SdlWindowHosting window;
    return wendle::runApplication({argv, argv + argc}, window, wendle::desktopParts());
}
