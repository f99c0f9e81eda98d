#pragma once
// SIGTERM and SIGINT as a request to stop: the frame loop ends after the frame that notices
// it and the run still writes what it was asked to (screenshot, state dump). A second signal
// of the same kind ends the process at once. The handlers are ours for the object's
// lifetime (one run); the earlier ones come back after it.
#include <csignal>

namespace engine {

class StopSignals {
  public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The signal that asked to stop since the object was made, or 0.
    static int received();

  private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

}  // namespace engine
