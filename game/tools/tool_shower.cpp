#include "game/tools/tool_shower.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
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
// The head keeps its middle this far inside the window, a share of its height: about half the
// head's own size.
constexpr float kHeadInsideWindow = 0.06f;

/// `head` pulled in from the window's edges: held in front of the customer, it shows further
/// out than the finger, and near the edges it would leave the window.
glm::vec3 KeptInView(glm::vec3 head) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return head;
    const glm::vec3 seen = camera->WorldToScreenPoint(head);
    const glm::vec2 size(static_cast<float>(camera->pixelWidth()),
                         static_cast<float>(camera->pixelHeight()));
    const glm::vec2 inside = glm::clamp(glm::vec2(seen), glm::vec2(kHeadInsideWindow * size.y),
                                        size - kHeadInsideWindow * size.y);
    if (inside == glm::vec2(seen)) return head;
    return camera->ScreenToWorldPoint({inside, seen.z});
}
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
    SharedGameState& state = SharedGameState::Instance();
    // Picked again while in hand (the table raises the tool change again): it stays in hand.
    if (!_inUse && state.activeTool() == kShower) return;
    _inUse = false;
    _releasing = true;
    if (ShowerHandle* handle = Handle()) {
        handle->SetInactive();
        handle->StopShower();
    }
    PlayIdleAnimation();
    if (c->toolSounds) c->toolSounds->StopAllSounds();
    // Once used, the shower goes back on its hose: the child picks it again for the next touch.
    if (state.activeTool() == kShower) state.setActiveTool(kNoTool);
    _releasing = false;
}

void ToolShower::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    _inUse = true;
    for (Hair* hair : c->hairs) Shower(mousePosition, dt, hair);
    if (ShowerHandle* handle = Handle()) {
        handle->MoveTo(KeptInView({mousePosition.x, mousePosition.y, kHeadDepth}));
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
        if (!UnderTheWater(w, mousePosition)) continue;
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

bool ToolShower::UnderTheWater(glm::vec3 point, glm::vec3 mousePosition) {
    // The water falls from the head: what is above it stays dry.
    return std::abs(mousePosition.x - point.x) < kReach && point.y <= mousePosition.y;
}

bool ToolShower::didHitHead(glm::vec3 mousePosition) const {
    if (!c->headCollider) return false;
    const engine::Collider* head = c->headCollider->GetComponent<engine::Collider>();
    if (!head) return false;
    engine::RaycastHit hit;
    return head->Raycast(engine::Ray(mousePosition, {0.0f, -1.0f, 0.0f}), kHeadRayLength, hit);
}

}  // namespace salon
