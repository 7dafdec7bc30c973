// The signal handler that notes a request to end, and its installation.
#include "host/stop_signals.h"

#include <atomic>

namespace wendle {

namespace {

// The one thing the handler may touch. Lock-free, so setting it from a signal handler
// is safe, and atomic, so the game thread sees it whichever thread took the signal.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void noteStopRequest(int) { stopRequested.store(true, std::memory_order_relaxed); }

void install(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = noteStopRequest;
    sigemptyset(&action.sa_mask);
    // Back to the default action once the first has come: a second signal stops the run.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(signal, &action, &previous);
}

}  // namespace

StopSignalWatch::StopSignalWatch(bool withHangUp) : withHangUp_(withHangUp) {
    stopRequested.store(false);
    install(SIGTERM, previousTerminate_);
    install(SIGINT, previousInterrupt_);
    if (withHangUp_) install(SIGHUP, previousHangUp_);
}

StopSignalWatch::~StopSignalWatch() {
    sigaction(SIGTERM, &previousTerminate_, nullptr);
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    if (withHangUp_) sigaction(SIGHUP, &previousHangUp_, nullptr);
    stopRequested.store(false);
}

void requestStop() { stopRequested.store(true, std::memory_order_relaxed); }

bool StopSignalWatch::requested() const { return stopRequested.load(std::memory_order_relaxed); }

}  // namespace wendle
