#pragma once
// Times the hand-picked part of each benchmark iteration (set-up between frames stays out) and
// reports it as a strands-per-millisecond counter. The time also goes to SetIterationTime, so
// benchmarks registered with UseManualTime() show the same measure.
#include <benchmark/benchmark.h>

#include <chrono>

class StrandClock {
  public:
    StrandClock(benchmark::State& state, int strands) : state_(state), strands_(strands) {}
    template <typename Work>
    void Time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state_.SetIterationTime(took.count());
        seconds_ += took.count();
    }
    ~StrandClock() {
        if (seconds_ > 0.0)
            state_.counters["strands_per_ms"] =
                static_cast<double>(state_.iterations()) * strands_ / (seconds_ * 1000.0);
    }

  private:
    benchmark::State& state_;
    int strands_;
    double seconds_ = 0.0;
};
