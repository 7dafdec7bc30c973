// The editor's loop: a busy poll of keys and mouse presses, as the game's menus poll,
// with the window's close button and the stop signals looked at on every turn.
#include "editor/editor.h"

#include "editor/session.h"
#include "platform/platform.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

// Closes are the editor's to answer while it runs, the game's again after it.
class HeldCloses {
public:
    explicit HeldCloses(Platform& platform) : platform_(platform) { platform_.holdCloseRequests(true); }
    ~HeldCloses() { platform_.holdCloseRequests(false); }
    HeldCloses(const HeldCloses&) = delete;
    HeldCloses& operator=(const HeldCloses&) = delete;

private:
    Platform& platform_;
};

}  // namespace

void runEditor(Platform& platform, GameSession& session, EditorStatus& status, const EditorSetup& setup) {
    const HeldCloses closes(platform);
    EditorSession editor(platform, session, status, setup);
    const auto stopRequested = [&setup] { return setup.stopRequested && setup.stopRequested(); };
    try {
        for (;;) {
            if (stopRequested()) editor.stopForSignal();
            if (platform.takeCloseRequest()) editor.closeRequested();
            editor.show();
            const std::string key = platform.pollKey();
            if (!key.empty()) editor.handleKey(key);
            while (auto press = platform.pollPointer()) editor.handlePointer(*press);
        }
    } catch (const ProgramEnd&) {
        // A host that hears the signal itself ends the program from inside a poll.
        if (stopRequested()) editor.keepForRecovery();
        throw;
    }
}

}  // namespace wendle
