// SIGTERM and SIGINT as a request to end the program, for a host with no event loop to hear them.
#pragma once

#include <signal.h>

namespace wendle {

// While it lives, the first SIGTERM or SIGINT only notes a request to end: the host
// that checks it ends the program as endProgram does, so the run still writes its
// files. A second signal acts as it would without the watch, so a run that no longer
// checks can still be stopped. One watch at a time: the note is process-wide.
class StopSignalWatch {
public:
    StopSignalWatch();
    ~StopSignalWatch();
    StopSignalWatch(const StopSignalWatch&) = delete;
    StopSignalWatch& operator=(const StopSignalWatch&) = delete;

    bool requested() const;

private:
    struct sigaction previousTerminate_ {};
    struct sigaction previousInterrupt_ {};
};

}  // namespace wendle
