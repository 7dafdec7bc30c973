// The editor page's host and window hosting.
#include "host/web/web_editor_host.h"

#include <emscripten.h>

namespace wendle {

namespace {

// clang-format off
EM_JS(int, pageCopyText, (const char* text), {
    const page = Module.wendleEditor;
    return page && page.copyText ? (page.copyText(UTF8ToString(text)) ? 1 : 0) : 0;
});
// A page without the editor object or its setTitle keeps its title, and the call does nothing.
EM_JS(void, pageSetTitle, (const char* text), {
    const page = Module.wendleEditor;
    if (page && page.setTitle) page.setTitle(UTF8ToString(text));
});
// clang-format on

}  // namespace

// The page reads the text up to its first zero byte, so anything after an embedded one is lost.
bool WebEditorHost::copyText(const std::string& text) { return pageCopyText(text.c_str()) != 0; }

void WebEditorHost::setTitle(const std::string& title) { pageSetTitle(title.c_str()); }

std::unique_ptr<Host> WebEditorWindowHosting::openHost(const WindowOptions& options, std::optional<DemoPlayer> demo,
                                                       DemoRecorder* recorder) const {
    // The music argument stays at its null default, so this host has no MusicHold to set when it
    // pauses.
    return std::make_unique<WebEditorHost>(options, std::move(demo), recorder);
}

}  // namespace wendle
