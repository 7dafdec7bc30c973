// The headless program built for WebAssembly and run under Node: the desktop program's
// command line and files, with no window to open.
#include <cstdio>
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
    // runApplication reports its own failures; only gathering its arguments can throw
    // here (out of memory), and WebAssembly would end on it with no word.
    try {
        const NoWindowHosting window;
        // A program of the build tree, never installed: it reads the source tree's data/, as
        // the build tree's desktop program does.
        wendle::ApplicationParts parts = wendle::desktopParts();
        parts.builtInData = WENDLE_BUILT_IN_DATA;
        return wendle::runApplication({argv, argv + argc}, window, parts);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wendle: %s\n", error.what());
        return 1;
    }
}
