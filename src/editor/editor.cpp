// The editor's loop: a busy poll of keys and mouse presses, as the game's menus poll.
#include "editor/editor.h"

#include "editor/session.h"
#include "platform/platform.h"

namespace wendle {

void runEditor(Platform& platform, GameSession& session, EditorStatus& status, const EditorSetup& setup) {
    EditorSession editor(platform, session, status, setup);
    for (;;) {
        editor.show();
        const std::string key = platform.pollKey();
        if (!key.empty()) editor.handleKey(key);
        while (auto press = platform.pollPointer()) editor.handlePointer(*press);
    }
}

}  // namespace wendle
