// Strands per millisecond for the frames of the comb, of the scissors and of settling, over a
// head of 4,000 strands four parents below the customer as in the salon, on one core. Rates
// count every strand the pass visits, touched or not. The comb's passes that touch nothing
// are also given as x_memcpy, their time over that of copying the head's vertex bytes in the
// same iterations.
#include <benchmark/benchmark.h>

#include <vector>

#include "customer_head.h"
#include "engine/core/game_object.h"
#include "game/core/shared_game_state.h"
#include "game/hair/hair.h"
#include "game/hair/hair_cutoff.h"
#include "game/tools/tool_implementation.h"
#include "strand_clock.h"
#include "vertex_copy.h"

namespace {

constexpr int kStrands = 4000;
// Below the chin and to the side: no strand is near.
constexpr glm::vec3 kAwayFromTheHair{-3.0f, 0.5f, 0.0f};

void UseTool(salon::ActiveTool tool) {
    salon::SharedGameState::Instance().setActiveTool(tool);
}

// Touch frames of the comb with the finger at `fingerAt(frame)`; the holder's HandleInput is
// timed, the rest of each engine frame is not.
template <typename Path>
void TimeCombTouchFrames(benchmark::State& state, Path&& fingerAt) {
    CustomerHead head(kStrands);
    UseTool(salon::kComb);
    int frame = 0;
    head.StartTouch(fingerAt(frame));
    VertexCopy copy(*head.holder->vertices);
    StrandClock clock(state, kStrands);
    for (auto _ : state) {
        head.PutFingerAt(fingerAt(++frame));
        head.eng.Step(CustomerHead::kFrameTime);
        clock.Time([&] { head.holder->HandleInput(0); });
        clock.TimeReference("memcpy", copy);
    }
}

// The finger sweeps back and forth through the hair above the head.
void BM_CombTouchFrameSweeping(benchmark::State& state) {
    TimeCombTouchFrames(state, [](int frame) {
        const int along = frame % 240;
        const float x = -1.2f + 0.01f * static_cast<float>(along < 120 ? along : 240 - along) * 2;
        return glm::vec3(x, CustomerHead::kHeadCentre.y + 0.7f, 0.0f);
    });
}
BENCHMARK(BM_CombTouchFrameSweeping)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The finger moves where no strand is: the comb catches nothing.
void BM_CombTouchFrameTouchingNothing(benchmark::State& state) {
    TimeCombTouchFrames(state, [](int frame) {
        return kAwayFromTheHair + glm::vec3(frame % 2 ? 0.01f : -0.01f, 0.0f, 0.0f);
    });
}
BENCHMARK(BM_CombTouchFrameTouchingNothing)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The comb's pass over every strand when it catches none, after the frame's touch was handled
// (what the pass costs once the frame has its strands' placements).
void BM_CombPassTouchingNothing(benchmark::State& state) {
    CustomerHead head(kStrands);
    UseTool(salon::kComb);
    salon::ToolImplementation& comb = *head.holder->toolImplementations[salon::kComb];
    head.StartTouch(kAwayFromTheHair);
    VertexCopy copy(*head.holder->vertices);
    StrandClock clock(state, kStrands);
    for (auto _ : state) {
        head.eng.Step(CustomerHead::kFrameTime);
        head.holder->HandleInput(0);
        clock.Time([&] {
            comb.Action(kAwayFromTheHair + glm::vec3(0.01f, 0.0f, 0.0f), kAwayFromTheHair,
                        CustomerHead::kFrameTime);
        });
        clock.TimeReference("memcpy", copy);
    }
}
BENCHMARK(BM_CombPassTouchingNothing)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A touch frame of the scissors whose path crosses the hair above the head from ear to ear;
// the cut strands grow back and the pieces go between frames, untimed.
void BM_ScissorsTouchFrameAcrossTheHead(benchmark::State& state) {
    CustomerHead head(kStrands);
    UseTool(salon::kCut);
    const float y = CustomerHead::kHeadCentre.y + 0.7f;
    head.PutFingerAt({1.5f, y, 0.0f});
    StrandClock clock(state, kStrands);
    for (auto _ : state) {
        head.eng.Step(CustomerHead::kFrameTime);
        head.holder->lastMousePosition.emplace(glm::vec3(-1.5f, y, 0.0f));
        clock.Time([&] { head.holder->HandleInput(0); });
        std::vector<engine::GameObject*> pieces;
        for (engine::GameObject* go : head.eng.scenes().activeScene().rootObjects())
            if (go->GetComponent<salon::HairCutoff>()) pieces.push_back(go);
        for (engine::GameObject* go : pieces) engine::DestroyImmediate(go);
        for (salon::Hair* hair : head.holder->hairs) {
            hair->length = hair->maxLength;
            hair->InitialCalculations();
        }
    }
}
BENCHMARK(BM_ScissorsTouchFrameAcrossTheHead)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole engine frame while every strand falls after a stroke: the holder lets each settle,
// then hands the vertices to the mesh.
void BM_SettleFrameEveryStrandFalling(benchmark::State& state) {
    CustomerHead head(kStrands);
    StrandClock clock(state, kStrands);
    for (auto _ : state) {
        for (salon::Hair* hair : head.holder->hairs) hair->goDownFramesLeft = 10;
        head.holder->hairUpdates = 1;
        clock.Time([&] { head.eng.Step(CustomerHead::kFrameTime); });
    }
}
BENCHMARK(BM_SettleFrameEveryStrandFalling)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
