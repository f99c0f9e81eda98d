#include "game/tools/tool_blowdry.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/characters/character_animation.h"
#include "game/hair/hair.h"
#include "game/tools/strand_grab.h"
#include "game/tools/tool_context.h"
#include "game/tools/tool_effect.h"
#include "game/tools/tool_sounds.h"

namespace salon {

namespace {
void StopIfEmitting(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect && effect->isEmitting()) effect->Stop();
}
}  // namespace

void ToolBlowdry::Initialize() {
    blowdryParticleSystem = FindToolEffect("BlowdryParticle");
    blowdryParticleSystem2 = FindToolEffect("BlowdryParticle2");
}

void ToolBlowdry::SetActive(bool active) {
    if (active) return;
    StopIfEmitting(blowdryParticleSystem);
    StopIfEmitting(blowdryParticleSystem2);
    PlayIdleAnimation();
    positionOffset = glm::vec3(0.0f);
    // The dryer switches off at once, without the fade of the other tool loops.
    if (c && c->toolSounds && c->toolSounds->blowDry) c->toolSounds->blowDry->Stop();
}

void ToolBlowdry::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    auto& random = engine::Random::Current();
    const float r1 = random.value();
    const float r2 = random.value();
    positionOffset.x += (r1 - 0.5f) * kJitterStep;
    positionOffset.y += (r2 - 0.5f) * kJitterStep;
    if (glm::dot(positionOffset, positionOffset) > kMostSquaredOffset)
        positionOffset *= kMostSquaredOffset;

    const glm::vec3 spot = mousePosition + positionOffset;
    for (Hair* hair : c->hairs) Blowdry(spot, hair, dt);
    PositionParticleSystems(mousePosition);
    if (c->characterAnimation) c->characterAnimation->PlayHairDryerAnimation();
    if (c->toolSounds) c->toolSounds->PlayBlowDry();
    c->hairUpdates = 10;
}

void ToolBlowdry::Blowdry(glm::vec3 mousePosition, Hair* hair, float dt) {
    // Every strand of the head loses its foam, near the dryer or not.
    hair->shampooFactor = -0.1f;
    hair->RemoveShampoo();
    if (hair->isShaved) return;

    const glm::vec3 spot = hair->space().ToLocal(mousePosition);
    for (int j = 1; j < 4; ++j) {
        const float d = glm::distance(glm::vec3(hair->p[j], 0.0f), spot);
        const glm::vec2 toward = glm::vec2(spot) - hair->p[j];
        const float along = glm::length(toward);
        // A point right on the spot has no way to be blown.
        if (d <= 0.0f || along <= 0.0f) continue;
        hair->p[j] -= toward / along * (kPush * dt) / d;
    }
    if (hair->wetFactor > 0.0f) {
        hair->wetFactor -= kDryingRate * dt;
        hair->UpdateColors();
    }
    hair->limitLength();
    hair->UpdatePositions();
    StrandGrab::StartFalling(*hair, 2.0f, 8.0f);
}

void ToolBlowdry::PositionParticleSystems(glm::vec3 mousePosition) {
    auto& random = engine::Random::Current();
    const float r1 = random.value();
    const float r2 = random.value();
    const glm::vec3 at{mousePosition.x, mousePosition.y, kEffectDepth};
    for (const auto& effect : {blowdryParticleSystem, blowdryParticleSystem2})
        if (effect) PlaceAndStartToolEffect(*effect, at);

    if (c->headCollider) {
        const glm::vec3 head = c->headCollider->transform()->position();
        const float d = glm::distance(glm::vec2(mousePosition), glm::vec2(head));
        glm::vec3 aim = mousePosition;
        float emission = kEmission;
        // Right at the head's centre there is no side to blow from: the air comes from near by.
        if (d <= kAtHeadDistance) {
            aim = {mousePosition.x + 0.6f * r1 - 0.15f, mousePosition.y + 0.6f * r2 - 0.15f,
                   mousePosition.z};
            emission = kAtHeadEmission;
        }
        if (blowdryParticleSystem) blowdryParticleSystem->settings.emissionRate = emission;
        const glm::vec3 v = head - aim;
        // The effects blow along their local +z: a quarter turn about y lays that along +x,
        // the turn about z then points it at the head.
        const glm::quat rotation =
            glm::angleAxis(std::atan2(v.y, v.x), glm::vec3(0.0f, 0.0f, 1.0f)) *
            glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        for (const auto& effect : {blowdryParticleSystem, blowdryParticleSystem2})
            if (effect) effect->transform()->SetRotation(rotation);
    }
}

}  // namespace salon
