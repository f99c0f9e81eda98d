// Strands per millisecond for redrawing a head of 4,000 strands (the curve sampled into the
// ribbon and its vertices, and the vertices alone), each beside a memcpy of the same vertex
// bytes timed in the same iterations; for the copies of the merged mesh's three arrays into
// the mesh; and for building the merged mesh.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "customer_head.h"
#include "engine/render/mesh.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "strand_clock.h"

namespace {

constexpr int kStrands = 4000;

std::vector<salon::Hair*> Strands(const CustomerHead& head) {
    return {head.holder->hairs.begin(), head.holder->hairs.end()};
}

// The vertex bytes a redraw writes, copied into the same array from a snapshot of it.
void CopySameVertexBytes(salon::VertexArray& vertices, const salon::VertexArray& snapshot) {
    std::memcpy(vertices.data(), snapshot.data(), snapshot.size() * sizeof(glm::vec3));
    benchmark::ClobberMemory();
}

template <typename Redraw>
void RedrawEveryStrand(benchmark::State& state, Redraw&& redraw) {
    CustomerHead head(kStrands);
    const std::vector<salon::Hair*> strands = Strands(head);
    salon::VertexArray& vertices = *head.holder->vertices;
    const salon::VertexArray snapshot = vertices;
    StrandClock clock(state, kStrands);
    for (auto _ : state) {
        clock.Time([&] {
            for (salon::Hair* hair : strands) redraw(*hair);
            benchmark::ClobberMemory();
        });
        clock.TimeReference("memcpy", [&] { CopySameVertexBytes(vertices, snapshot); });
    }
}

// What every tool does to a strand it changed: the curve sampled into the ribbon's points, then
// the ribbon's vertices.
void BM_StrandRedraw(benchmark::State& state) {
    RedrawEveryStrand(state, [](salon::Hair& hair) { hair.UpdatePositions(); });
}
BENCHMARK(BM_StrandRedraw)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RibbonVertices(benchmark::State& state) {
    RedrawEveryStrand(state, [](salon::Hair& hair) { hair.customLineRenderer->UpdateMesh(); });
}
BENCHMARK(BM_RibbonVertices)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The CPU side of a touch frame's hand-over: positions, colours and texture coordinates copied
// into the mesh (the upload to the GPU happens when it is drawn).
void BM_MergedMeshThreeArrayCopies(benchmark::State& state) {
    CustomerHead head(kStrands);
    salon::CharacterHolder& holder = *head.holder;
    engine::Mesh& mesh = *holder.mergedMesh;
    StrandClock clock(state, kStrands);
    for (auto _ : state) {
        clock.Time([&] {
            mesh.SetVertices(*holder.vertices);
            mesh.SetColors32(*holder.colors);
            mesh.SetUV(*holder.uv);
        });
        benchmark::DoNotOptimize(mesh.anyVersion());
    }
}
BENCHMARK(BM_MergedMeshThreeArrayCopies)->UseManualTime()->Unit(benchmark::kMicrosecond);

// SetupHair alone: the customer is built before and destroyed after, untimed.
void BM_SetupHair(benchmark::State& state) {
    salon::SharedGameState::ResetForTests();
    engine::Engine eng;
    StrandClock clock(state, kStrands);
    for (auto _ : state) {
        auto* holder =
            engine::GameObject::Create("SetupScene")->AddComponent<salon::CharacterHolder>();
        holder->character = CustomerHead::MakeCustomer(kStrands);
        clock.Time([&] { holder->SetupHair(); });
        engine::DestroyImmediate(holder->character->transform()->parent()->gameObject());
        engine::DestroyImmediate(holder->gameObject());
    }
}
BENCHMARK(BM_SetupHair)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
