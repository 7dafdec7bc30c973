// The browser host with the mouse and touches over the canvas, for the level editor in
// the page. A host of its own, so the play page, which never asks for the pointer, does
// not carry it.
#pragma once

#include "host/web/web_host.h"
#include "host/web/web_pointer.h"
#include "host/web/web_window_hosting.h"

namespace wendle {

class WebPointerHost final : public WebHost {
public:
    using WebHost::WebHost;
    std::optional<PointerPress> takePointerPress() override { return pointer_.take(display()); }

private:
    WebPointer pointer_;
};

// Opens a WebPointerHost; the sound as the play page has it.
class WebPointerWindowHosting : public WebWindowHosting {
public:
    std::unique_ptr<Host> openHost(const WindowOptions& options, std::optional<DemoPlayer> demo,
                                   DemoRecorder* recorder) const override;
};

}  // namespace wendle
