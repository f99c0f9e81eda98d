#pragma once
// Times the hand-picked part of each benchmark iteration (set-up between frames stays out) and
// reports it as a strands-per-millisecond counter divided by that same time. The time also
// goes to SetIterationTime: register every benchmark that uses the clock with UseManualTime(),
// so the time shown and the rate are one measure.
//
// A reference of the same size (a memcpy of the same bytes, say) can be timed in the same
// iterations; the clock then also reports its rate and `x_<name>`, how many times the
// reference's time the work takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

class StrandClock {
  public:
    StrandClock(benchmark::State& state, int strands) : state_(state), strands_(strands) {}
    template <typename Work>
    void Time(Work&& work) {
        const double took = Seconds(work);
        state_.SetIterationTime(took);
        seconds_ += took;
    }
    template <typename Work>
    void TimeReference(const char* name, Work&& work) {
        referenceName_ = name;
        referenceSeconds_ += Seconds(work);
    }
    ~StrandClock() {
        if (seconds_ <= 0.0) return;
        state_.counters["strands_per_ms"] = Rate(seconds_);
        if (referenceSeconds_ <= 0.0) return;
        state_.counters[referenceName_ + "_strands_per_ms"] = Rate(referenceSeconds_);
        state_.counters["x_" + referenceName_] = seconds_ / referenceSeconds_;
    }

  private:
    template <typename Work>
    static double Seconds(Work& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        return took.count();
    }
    double Rate(double seconds) const {
        return static_cast<double>(state_.iterations()) * strands_ / (seconds * 1000.0);
    }

    benchmark::State& state_;
    int strands_;
    double seconds_ = 0.0;
    std::string referenceName_;
    double referenceSeconds_ = 0.0;
};
