// Strands per millisecond for one frame of the comb, of the scissors and of settling, over a
// head of 1,000 strands, on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/core/shared_game_state.h"
#include "game/hair/hair.h"
#include "game/hair/hair_cutoff.h"
#include "game/tools/tool_comb.h"
#include "game/tools/tool_cut.h"
#include "strand_clock.h"

namespace {

constexpr int kStrands = 1000;

// Strands side by side along x in [-1, 1], straight up from y = 0.
class Head {
  public:
    Head() {
        salon::SharedGameState::ResetForTests();
        engine::Log::SetPrintLevel(engine::LogLevel::Error);  // missing particle assets
        engine::Tween::Install(eng);
        for (int i = 0; i < kStrands; ++i) {
            engine::GameObject* go = engine::GameObject::Create("strand");
            go->transform()->SetPosition({-1.0f + 2.0f * i / kStrands, 0.0f, 0.0f});
            auto* hair = go->AddComponent<salon::Hair>();
            hair->InstallInTarget(go, 1.0f, 0.02f, {200, 100, 50, 255}, {10, 20, 30, 255},
                                  {40, 50, 60, 255}, {70, 80, 90, 255}, {1, 2, 3, 255}, 0, false,
                                  false);
            hair->InitialCalculations();
            strands.push_back(hair);
        }
    }
    ~Head() { engine::Log::SetPrintLevel(engine::LogLevel::Info); }

    void Regrow() {
        for (salon::Hair* hair : strands) {
            hair->length = 1.0f;
            hair->wasGrabbedLastFrame = false;
            hair->InitialCalculations();
        }
    }
    void DropPieces() {
        std::vector<engine::GameObject*> pieces;
        for (engine::GameObject* go : eng.scenes().activeScene().rootObjects())
            if (go->GetComponent<salon::HairCutoff>()) pieces.push_back(go);
        for (engine::GameObject* go : pieces) engine::DestroyImmediate(go);
    }

    engine::Engine eng;
    std::vector<salon::Hair*> strands;
};

void BM_CombFrame(benchmark::State& state) {
    Head head;
    salon::ToolComb comb;
    comb.Initialize();
    float x = -1.0f;
    float step = 0.01f;
    StrandClock clock(state, kStrands);
    for (auto _ : state) {
        // The finger sweeps back and forth through the strands, catching those it passes.
        if (x + step > 1.0f || x + step < -1.0f) step = -step;
        const glm::vec3 previous(x, 0.5f, 0.0f);
        x += step;
        const glm::vec3 finger(x, 0.5f, 0.0f);
        clock.Time([&] {
            bool caught = false;
            for (salon::Hair* hair : head.strands)
                caught |= comb.Comb(finger, previous, 1.0f / 60, hair);
            benchmark::DoNotOptimize(caught);
        });
    }
}
BENCHMARK(BM_CombFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ScissorsFrameAcrossEveryStrand(benchmark::State& state) {
    Head head;
    salon::ToolCut scissors;
    scissors.Initialize();
    StrandClock clock(state, kStrands);
    for (auto _ : state) {
        clock.Time([&] {
            scissors.cutoffs = 0;
            bool cut = false;
            for (salon::Hair* hair : head.strands)
                cut |= scissors.Cut({1.1f, 0.4f, 0.0f}, {-1.1f, 0.4f, 0.0f}, hair, false);
            benchmark::DoNotOptimize(cut);
        });
        head.Regrow();
        head.DropPieces();
    }
}
BENCHMARK(BM_ScissorsFrameAcrossEveryStrand)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SettleFrame(benchmark::State& state) {
    Head head;
    StrandClock clock(state, kStrands);
    for (auto _ : state) {
        // Every strand falling, the costliest settling branch.
        for (salon::Hair* hair : head.strands) hair->goDownFramesLeft = 10;
        clock.Time([&] {
            for (salon::Hair* hair : head.strands) hair->UpdateHair();
        });
    }
}
BENCHMARK(BM_SettleFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
