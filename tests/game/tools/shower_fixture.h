#pragma once
// A shower built in code the way the scene has it: "ShowerHandle" (the head, with its Tool and
// ShowerHandle), its tilted child "HandleShift", a hose line on "Hose" and five water jets
// whose scene rates are 10, 20, .. 50 per second. Start has not run yet.
#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/tools/shower_handle.h"
#include "game/tools/tool.h"

namespace salon::testing {

inline ShowerHandle* MakeShowerRig(glm::vec3 headAt) {
    engine::GameObject* head = engine::GameObject::Create("ShowerHandle");
    head->transform()->SetPosition(headAt);
    head->AddComponent<Tool>()->toolId = kShower;
    engine::GameObject* shift = engine::GameObject::Create("HandleShift");
    shift->transform()->SetParent(head->transform(), false);
    engine::GameObject* hose = engine::GameObject::Create("Hose");
    hose->AddComponent<engine::LineRenderer>();

    auto* handle = head->AddComponent<ShowerHandle>();
    handle->lineRendererHolder = hose;
    handle->showerHandle = shift;
    for (int i = 0; i < ShowerHandle::kJets; ++i) {
        engine::GameObject* jet = engine::GameObject::Create("WaterJet");
        jet->transform()->SetParent(shift->transform(), false);
        auto* water = jet->AddComponent<engine::ParticleSystem>();
        water->Stop();  // a scene jet waits for the shower to start it
        water->settings.emissionRate = 10.0f * static_cast<float>(i + 1);
        handle->particleSystems[i] = water;
    }
    return handle;
}

}  // namespace salon::testing
