// The headless program built for WebAssembly and run under Node: the desktop program's
// command line and files, with no window to open.
#include <stdexcept>

#include "app/application.h"
#include "host/window_hosting.h"

namespace {

class NoWindowHosting : public wendle::WindowHosting {
public:
    std::unique_ptr<wendle::Host> openHost(const wendle::WindowOptions&, std::optional<wendle::DemoPlayer>,
                                           wendle::DemoRecorder*) const override {
        throw std::runtime_error("this build has no window: run it with --headless");
    }
    std::unique_ptr<wendle::SoundOutput> startSound(wendle::Sequencer&, bool, wendle::WavWriter*) const override {
        return nullptr;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const NoWindowHosting window;
    return wendle::runApplication({argv, argv + argc}, window, wendle::desktopParts());
}
