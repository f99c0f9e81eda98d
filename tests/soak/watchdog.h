#pragma once
// What ends a soak that no longer gets anywhere, or that crashes, with the seed and the event
// it was at, so that the run can be repeated: a thread that watches a progress count, and a
// last word on a fatal signal (or from the sanitizer, which takes those signals itself).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace salon::soak {

/// Where the soak is; read by the watchdog and the crash report, from other threads.
struct SoakPosition {
    std::uint32_t seed = 0;
    std::atomic<std::uint64_t> event{0};
    std::atomic<std::uint64_t> frame{0};
};

class Watchdog {
  public:
    /// Ends the process with a report when neither count of `position` moves for `seconds`.
    /// Also reports `position` on a fatal signal or a sanitizer's error until destroyed.
    Watchdog(const SoakPosition& position, int seconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    void Watch();

    const SoakPosition& position_;
    const int seconds_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace salon::soak
