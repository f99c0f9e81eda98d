#include "game/tools/tool_shower.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/characters/character_animation.h"
#include "game/core/shared_game_state.h"
#include "game/hair/hair.h"
#include "game/tools/shower_handle.h"
#include "game/tools/tool_context.h"
#include "game/tools/tool_sounds.h"

namespace salon {

namespace {
constexpr float kHeadRayLength = 100.0f;
constexpr int kFallFrames = 10;
// Rinsed strands ask for their foam to go.
constexpr float kRinsedShampoo = -0.1f;
}  // namespace

ShowerHandle* ToolShower::Handle() {
    if (showerHandle) return showerHandle.get();
    if (engine::GameObject* go = engine::GameObject::Find("ShowerHandle"))
        showerHandle = go->GetComponent<ShowerHandle>();
    if (!showerHandle && !_reportedMissingHandle) {
        engine::Log::Warning("could not find: ShowerHandle");
        _reportedMissingHandle = true;
    }
    return showerHandle.get();
}

void ToolShower::SetActive(bool active) {
    if (active || _releasing) return;
    _releasing = true;
    if (ShowerHandle* handle = Handle()) {
        handle->SetInactive();
        handle->StopShower();
    }
    PlayIdleAnimation();
    if (c->toolSounds) c->toolSounds->StopAllSounds();
    // The child picks the shower again for the next touch.
    SharedGameState& state = SharedGameState::Instance();
    if (state.activeTool() == kShower) state.setActiveTool(kNoTool);
    _releasing = false;
}

void ToolShower::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    for (Hair* hair : c->hairs) Shower(mousePosition, dt, hair);
    if (ShowerHandle* handle = Handle()) {
        handle->MoveTo({mousePosition.x, mousePosition.y, kHeadDepth});
        handle->Shower();
    }
    if (ToolSounds* sounds = c->toolSounds.get()) {
        if (didHitHead(mousePosition))
            sounds->PlayWaterHitsHeadSound();
        else
            sounds->StopWaterHitsHeadSound();
        sounds->PlayShower();
    }
    if (c->characterAnimation) c->characterAnimation->PlayShowerAnimation();
    c->hairUpdates = 10;  // strands go on settling for ten frames after the finger lifts
}

void ToolShower::Shower(glm::vec3 mousePosition, float dt, Hair* hair) {
    const StrandSpace& strand = hair->space();
    bool hit = false;
    for (int j = 1; j < 4; ++j) {
        const glm::vec3 w = strand.ToWorld({hair->p[j], 0.0f});
        if (std::abs(mousePosition.x - w.x) >= kReach) continue;
        hit = true;
        // A shaved stub is rinsed and recoloured, never wetted or moved.
        if (hair->isShaved) continue;
        hair->wetFactor += kWettingPerSecond * dt;
        const glm::vec3 pushed(w.x, w.y - kPushPerSecond * j * dt, w.z);
        hair->p[j] = glm::vec2(strand.ToLocal(pushed));
        hair->goDownFramesLeft = kFallFrames;
    }
    if (!hit) return;
    hair->shampooFactor = kRinsedShampoo;
    hair->RemoveShampoo();
    hair->UpdateColors();  // also keeps the wetness within 0..0.4
    hair->limitLength();
    hair->UpdatePositions();
}

bool ToolShower::didHitHead(glm::vec3 mousePosition) const {
    if (!c->headCollider) return false;
    const engine::Collider* head = c->headCollider->GetComponent<engine::Collider>();
    if (!head) return false;
    engine::RaycastHit hit;
    return head->Raycast(engine::Ray(mousePosition, {0.0f, -1.0f, 0.0f}), kHeadRayLength, hit);
}

}  // namespace salon
