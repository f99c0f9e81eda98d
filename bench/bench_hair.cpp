// Strands per millisecond for the holder's hand-over of the merged hair mesh (the three
// arrays of a touch frame) and for building that mesh, over a head of 1,000 strands.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "game/core/shared_game_state.h"
#include "game/hair/hair_info.h"
#include "game/salon/character_holder.h"
#include "strand_clock.h"

namespace {

constexpr int kStrands = 1000;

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
    StrandClock clock(state, kStrands);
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
    StrandClock clock(state, kStrands);
    for (auto _ : state) {
        salon::CharacterHolder* holder = MakeHolder();
        clock.Time([&] { holder->SetupHair(); });
        engine::DestroyImmediate(holder->character.get());
        engine::DestroyImmediate(holder->gameObject());
    }
}
BENCHMARK(BM_SetupHair)->Unit(benchmark::kMillisecond);

}  // namespace
