/*
 * Prints where a soak stands and ends the process when its counts stop moving, and prints the same
 * line on a fatal signal or sanitizer error. The constructor publishes the position in a global,
 * because a signal handler is given no object, then installs the hooks and starts the thread. The
 * destructor undoes this in reverse.
 */
#include "soak/watchdog.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace salon::soak {
namespace {

const SoakPosition* reported = nullptr;

// Only what a signal handler may call: the text is made with snprintf into a local buffer
// (no allocation for integers) and written in one go.
void Report(const char* what) {
    // The sanitizer callback stays installed after the watchdog is gone; a null position keeps it
    // silent.
    if (!reported) return;
    char text[200];
    // EVENTS is a count, so a stop at event 41 prints EVENTS=42.
    const int n =
        std::snprintf(text, sizeof text,
                      "soak: %s at seed %u, event %llu, frame %llu (repeat it with "
                      "make soak SEED=%u EVENTS=%llu)\n",
                      what, reported->seed, static_cast<unsigned long long>(reported->event.load()),
                      static_cast<unsigned long long>(reported->frame.load()), reported->seed,
                      static_cast<unsigned long long>(reported->event.load() + 1));
    if (n > 0) (void)!::write(STDERR_FILENO, text, static_cast<std::size_t>(n));
}

#if !defined(__SANITIZE_ADDRESS__)
void OnFatalSignal(int signal) {
    Report("crashed");
    // With the default action back, the raise ends the process by the original signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

}  // namespace

Watchdog::Watchdog(const SoakPosition& position, int seconds)
    : position_(position), seconds_(seconds) {
    reported = &position;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback([] { Report("stopped by the sanitizer"); });
#else
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, OnFatalSignal);
#endif
    thread_ = std::thread([this] { Watch(); });
}

Watchdog::~Watchdog() {
    {
        // Set under the lock, or Watch could miss the wake between its check and its sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
#if !defined(__SANITIZE_ADDRESS__)
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, SIG_DFL);
#endif
    reported = nullptr;
}

void Watchdog::Watch() {
    std::unique_lock lock(mutex_);
    auto last = position_.event.load() + position_.frame.load();
    int still = 0;
    // False after a second without a stop request.
    while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; })) {
        const auto now = position_.event.load() + position_.frame.load();
        still = now == last ? still + 1 : 0;
        last = now;
        if (still < seconds_) continue;
        char what[64];
        std::snprintf(what, sizeof what, "no progress for %d s", seconds_);
        Report(what);
        // Skips destructors and exit handlers, which could wait for the stuck thread.
        std::_Exit(3);
    }
}

}  // namespace salon::soak
