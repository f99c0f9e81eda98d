// What the per-frame work of the character's animation player and of the effect renderers
// costs: the player posing a face-sized model on two layers, and a particle effect and a
// trail moving on and rebuilding their geometry for a camera. Each also reports the heap
// allocations of one frame in steady state ("allocs"), which should be 0: these run every
// frame on phones where a stutter shows.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs `frame` once per iteration and reports the allocations per frame.
template <typename Frame>
void Measure(benchmark::State& state, Frame&& frame) {
    for (int i = 0; i < 600; ++i) frame();  // reach the steady state (and the largest sizes) first
    const std::size_t before = AllocationCount();
    for (auto _ : state) frame();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}

std::shared_ptr<engine::AnimationClip> Wobble(const std::string& name,
                                              const std::vector<std::string>& parts, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = engine::WrapMode::Loop;
    for (const std::string& part : parts)
        for (auto channel : {engine::AnimChannel::PositionX, engine::AnimChannel::PositionY,
                             engine::AnimChannel::RotationZ, engine::AnimChannel::ScaleY})
            clip->curves.push_back(
                {part, channel,
                 engine::AnimationCurve({{0, 0}, {length * 0.5f, 1}, {length, 0}}, true)});
    return clip;
}

void BM_AnimationPlayer(benchmark::State& state) {
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    engine::Engine eng;
    engine::GameObject* model = engine::GameObject::Create("Anton");
    const std::vector<std::string> face = {"head",
                                           "head/face",
                                           "head/l_eyeball",
                                           "head/r_eyeball",
                                           "head/l_eyebrow",
                                           "head/r_eyebrow",
                                           "head/l_over_eye",
                                           "head/r_over_eye",
                                           "head/l_under_eye",
                                           "head/r_under_eye"};
    engine::Transform* head = nullptr;
    for (const std::string& path : face) {
        engine::GameObject* part = engine::GameObject::Create(path.substr(path.find('/') + 1));
        part->transform()->SetParent(path == "head" ? model->transform() : head);
        if (path == "head") head = part->transform();
    }
    auto* anim = model->AddComponent<engine::Animation>();
    anim->AddClip(Wobble("idle1", face, 2.0f));
    anim->AddClip(Wobble("idle2", face, 3.0f));
    anim->AddClip(Wobble("blink", {"head/l_over_eye", "head/r_over_eye"}, 0.3f));
    (*anim)["blink"]->layer = 5;
    anim->Play("idle1");
    anim->Play("blink");
    anim->CrossFade("idle2", 1e6f);  // keeps two idles blending for the whole run
    Measure(state, [&] { eng.Step(kFrame); });
}
BENCHMARK(BM_AnimationPlayer);

void BM_ParticlesAndTrail(benchmark::State& state) {
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    engine::Engine eng;
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, 10});
    auto* camera = eye->AddComponent<engine::Camera>();
    engine::GameObject* tool = engine::GameObject::Create("Tool");
    auto* steam = tool->AddComponent<engine::ParticleSystem>();
    steam->settings.emissionRate = static_cast<float>(state.range(0));
    steam->settings.maxParticles = static_cast<int>(state.range(0));
    steam->settings.spreadAngle = 30.0f;
    steam->settings.gravity = {0, -2, 0};
    steam->settings.sizeOverLifetime = {1.0f, 0.2f};
    auto* trail = tool->AddComponent<engine::TrailRenderer>();
    int frame = 0;
    engine::RenderItem item;
    Measure(state, [&] {
        const float t = static_cast<float>(++frame) * kFrame;
        tool->transform()->SetPosition({std::sin(t), std::cos(t), 0});
        eng.Step(kFrame);
        steam->PrepareDraw(*camera, item);
        trail->PrepareDraw(*camera, item);
        benchmark::DoNotOptimize(item.mesh);
    });
}
BENCHMARK(BM_ParticlesAndTrail)->Arg(50)->Arg(500);

}  // namespace
