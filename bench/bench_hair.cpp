// Strands per millisecond for the holder's hand-over of the merged hair mesh (the three
// arrays of a touch frame) and for building that mesh, over a head of 1,000 strands.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "game/core/character_holder.h"
#include "game/core/shared_game_state.h"
#include "game/hair/hair_info.h"

namespace {

constexpr int kStrands = 1000;

// Sums the timed part of each iteration, for a strands-per-millisecond counter.
class StrandClock {
  public:
    explicit StrandClock(benchmark::State& state) : state_(state) {}
    template <typename Work>
    void Time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ~StrandClock() {
        if (seconds_ > 0.0)
            state_.counters["strands_per_ms"] =
                static_cast<double>(state_.iterations()) * kStrands / (seconds_ * 1000.0);
    }

  private:
    benchmark::State& state_;
    double seconds_ = 0.0;
};

engine::GameObject* MakeCharacter() {
    engine::GameObject* model = engine::GameObject::Create("Anton");
    for (int i = 0; i < kStrands; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Hair" + std::to_string(i));
        go->transform()->SetParent(model->transform(), false);
        go->transform()->SetLocalPosition({-1.0f + 2.0f * i / kStrands, 0.0f, 0.0f});
        go->transform()->SetLocalScale({0.02f, 1.0f, 1.0f});
        go->SetTag("Hair1");
        go->AddComponent<salon::HairInfo>()->baseColor = {200, 100, 50, 255};
    }
    return model;
}

salon::CharacterHolder* MakeHolder() {
    auto* holder = engine::GameObject::Create("SetupScene")->AddComponent<salon::CharacterHolder>();
    holder->character = MakeCharacter();
    return holder;
}

void BM_TouchFrameHandOver(benchmark::State& state) {
    salon::SharedGameState::ResetForTests();
    engine::Engine eng;
    salon::CharacterHolder* holder = MakeHolder();
    holder->SetupHair();
    engine::Mesh& mesh = *holder->mergedMesh;
    StrandClock clock(state);
    for (auto _ : state) {
        clock.Time([&] {
            mesh.SetVertices(*holder->vertices);
            mesh.SetColors32(*holder->colors);
            mesh.SetUV(*holder->uv);
        });
        benchmark::DoNotOptimize(mesh.anyVersion());
    }
}
BENCHMARK(BM_TouchFrameHandOver)->Unit(benchmark::kMicrosecond);

void BM_SetupHair(benchmark::State& state) {
    salon::SharedGameState::ResetForTests();
    engine::Engine eng;
    StrandClock clock(state);
    for (auto _ : state) {
        salon::CharacterHolder* holder = MakeHolder();
        clock.Time([&] { holder->SetupHair(); });
        engine::DestroyImmediate(holder->character.get());
        engine::DestroyImmediate(holder->gameObject());
    }
}
BENCHMARK(BM_SetupHair)->Unit(benchmark::kMillisecond);

}  // namespace
