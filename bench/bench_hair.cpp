// Strands per millisecond for redrawing a head of 4,000 strands (the curve sampled into the
// ribbon and its vertices, and the vertices alone), each beside a memcpy of the same vertex
// bytes timed in the same iterations: once on a plain head, once on the real salon's customer
// thickened to 4,000 head strands, whose ribbons are trimmed to the hair atlas's locks; for the
// copies of the merged mesh's three arrays into the mesh; and for building the merged mesh.
#include <benchmark/benchmark.h>

#include <vector>

#include "customer_head.h"
#include "engine/render/mesh.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "salon_customer.h"
#include "strand_clock.h"
#include "vertex_copy.h"

namespace {

constexpr int kStrands = 4000;

template <typename Redraw>
void RedrawEveryStrand(benchmark::State& state, salon::CharacterHolder& holder, Redraw&& redraw) {
    const std::vector<salon::Hair*> strands(holder.hairs.begin(), holder.hairs.end());
    VertexCopy copy(*holder.vertices);  // the vertex bytes a redraw writes
    StrandClock clock(state, static_cast<int>(strands.size()));
    for (auto _ : state) {
        clock.Time([&] {
            for (salon::Hair* hair : strands) redraw(*hair);
            benchmark::ClobberMemory();
        });
        clock.TimeReference("memcpy", copy);
    }
}

template <typename Redraw>
void RedrawPlainHead(benchmark::State& state, Redraw&& redraw) {
    CustomerHead head(kStrands);
    RedrawEveryStrand(state, *head.holder, redraw);
}

template <typename Redraw>
void RedrawSalonCustomer(benchmark::State& state, Redraw&& redraw) {
    SalonCustomer customer(kStrands);
    if (!customer.ok()) return state.SkipWithError("the built assets are missing");
    RedrawEveryStrand(state, *customer.holder, redraw);
}

void UpdatePositions(salon::Hair& hair) {
    hair.UpdatePositions();
}
void UpdateRibbon(salon::Hair& hair) {
    hair.customLineRenderer->UpdateMesh();
}

// What every tool does to a strand it changed: the curve sampled into the ribbon's points, then
// the ribbon's vertices.
void BM_StrandRedraw(benchmark::State& state) {
    RedrawPlainHead(state, UpdatePositions);
}
BENCHMARK(BM_StrandRedraw)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RibbonVertices(benchmark::State& state) {
    RedrawPlainHead(state, UpdateRibbon);
}
BENCHMARK(BM_RibbonVertices)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StrandRedrawSalonCustomer(benchmark::State& state) {
    RedrawSalonCustomer(state, UpdatePositions);
}
BENCHMARK(BM_StrandRedrawSalonCustomer)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RibbonVerticesSalonCustomer(benchmark::State& state) {
    RedrawSalonCustomer(state, UpdateRibbon);
}
BENCHMARK(BM_RibbonVerticesSalonCustomer)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
