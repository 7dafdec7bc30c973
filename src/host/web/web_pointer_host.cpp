// The editor page's window hosting.
#include "host/web/web_pointer_host.h"

namespace wendle {

// Opens a WebPointerHost where the base class opens a plain WebHost; startSound() is inherited as
// it is.
std::unique_ptr<Host> WebPointerWindowHosting::openHost(const WindowOptions& options, std::optional<DemoPlayer> demo,
                                                        DemoRecorder* recorder) const {
    return std::make_unique<WebPointerHost>(options, std::move(demo), recorder);
}

}  // namespace wendle
