// The browser host with what the level editor in the page needs beyond the game: the
// mouse and touches over the canvas, and a clipboard for its share links. A host of its
// own, so the play page, which never asks for either, does not carry them.
#pragma once

#include "host/web/web_host.h"
#include "host/web/web_pointer.h"
#include "host/web/web_window_hosting.h"

namespace wendle {

class WebEditorHost final : public WebHost {
public:
    using WebHost::WebHost;
    std::optional<PointerPress> takePointerPress() override { return pointer_.take(display()); }
    // Hands the text to the editor's page, which shows it and writes it to the clipboard;
    // false when the page has no clipboard to write to.
    bool copyText(const std::string& text) override;
    // The editor's title (with its mark of unsaved edits) becomes the page's.
    void setTitle(const std::string& title) override;

private:
    WebPointer pointer_;
};

// Opens a WebEditorHost; the sound as the play page has it.
class WebEditorWindowHosting : public WebWindowHosting {
public:
    std::unique_ptr<Host> openHost(const WindowOptions& options, std::optional<DemoPlayer> demo,
                                   DemoRecorder* recorder) const override;
};

}  // namespace wendle
