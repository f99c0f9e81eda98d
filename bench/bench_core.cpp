// Cost of the frame loop itself: an empty frame over many objects, and many waiting
// routines. "allocs/frame" counts heap allocations per Engine::Step; waiting must cost none.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace {

using namespace engine;

constexpr float kDt = 1.0f / 60.0f;

class Spinner : public Component {
  protected:
    void Update() override { transform()->RotateZ(1.0f); }
};

class Waiter : public Component {};

Routine WaitLong() {
    for (;;) co_await WaitForSeconds(1e9);
}

Routine WaitForFlag(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
}

Routine WaitFrames() {
    for (;;) co_await WaitForNextFrame();
}

/// Steps the engine once per iteration and reports allocations per frame.
void RunFrames(benchmark::State& state, Engine& engine) {
    for (int i = 0; i < 10; ++i) engine.Step(kDt);  // Start, first updates, list growth
    const std::size_t before = AllocationCount();
    for (auto _ : state) engine.Step(kDt);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

// 10,000 objects, every tenth with an Update; some nested three deep.
void BM_EmptyFrameWithTenThousandObjects(benchmark::State& state) {
    Engine engine;
    Transform* parent = nullptr;
    for (int i = 0; i < 10000; ++i) {
        GameObject* go = GameObject::Create("object");
        if (i % 10 == 0) go->AddComponent<Spinner>();
        if (i % 3 == 0)
            parent = go->transform();
        else if (parent)
            go->transform()->SetParent(parent, false);
    }
    RunFrames(state, engine);
}
BENCHMARK(BM_EmptyFrameWithTenThousandObjects)->Unit(benchmark::kMicrosecond);

// 1,000 routines on 100 components: waiting for seconds, for a condition and frame by frame.
void BM_ThousandWaitingRoutines(benchmark::State& state) {
    Engine engine;
    bool never = false;
    for (int i = 0; i < 100; ++i) {
        auto* w = GameObject::Create("waiter")->AddComponent<Waiter>();
        for (int k = 0; k < 10; ++k) {
            if (k < 6)
                w->StartRoutine(WaitLong());
            else if (k < 8)
                w->StartRoutine(WaitForFlag(&never));
            else
                w->StartRoutine(WaitFrames());
        }
    }
    RunFrames(state, engine);
    state.counters["routines"] = static_cast<double>(engine.routines().runningCount());
}
BENCHMARK(BM_ThousandWaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
