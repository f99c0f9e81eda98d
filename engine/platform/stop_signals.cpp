/*
 * Installs handlers that only store the signal number in one process-wide flag, which received()
 * reads, and puts the saved handlers back on destruction.
 */
#include "engine/platform/stop_signals.h"

namespace engine {
namespace {

volatile std::sig_atomic_t gReceived = 0;

void OnStopSignal(int signal) {
    gReceived = signal;
}

void Install(int signal, struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    // The first asks, the second (default action again) insists.
    action.sa_flags = SA_RESETHAND;
    sigaction(signal, &action, previous);
}

}  // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a signal that arrives during construction is kept.
    gReceived = 0;
    Install(SIGTERM, &previousTerm_);
    Install(SIGINT, &previousInt_);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}

int StopSignals::received() {
    return gReceived;
}

}  // namespace engine
