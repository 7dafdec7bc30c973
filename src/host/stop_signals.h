// SIGTERM and SIGINT (and, for the level editor, SIGHUP) as a request to end the program,
// for a host with no event loop to hear them and for the editor, which saves its work first.
#pragma once

#include <signal.h>

namespace wendle {

// While it lives, the first SIGTERM or SIGINT only notes a request to end: the host
// that checks it ends the program as endProgram does, so the run still writes its
// files. A second signal acts as it would without the watch, so a run that no longer
// checks can still be stopped. One watch at a time: the note is process-wide.
class StopSignalWatch {
public:
    // withHangUp: SIGHUP too (a logout), which otherwise ends the process at once.
    explicit StopSignalWatch(bool withHangUp = false);
    ~StopSignalWatch();
    StopSignalWatch(const StopSignalWatch&) = delete;
    StopSignalWatch& operator=(const StopSignalWatch&) = delete;

    bool requested() const;

private:
    struct sigaction previousTerminate_ {};
    struct sigaction previousInterrupt_ {};
    struct sigaction previousHangUp_ {};
    bool withHangUp_;
};

// Notes a request to end as a stop signal does, for a host that learns of an end the
// program must take as one: its display gone, the editor keeps its edits as on SIGTERM.
void requestStop();

}  // namespace wendle
