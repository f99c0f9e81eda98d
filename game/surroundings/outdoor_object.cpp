/*
 * Carries one street object from where it stands to targetPosition. Initialize derives direction
 * and depth from those two points, so both must be set before it runs; it then starts the sound
 * and two routines. StartMoving sets `started` after a random wait, and until then Move does
 * nothing. Tick and UpdateColors call each other in turn to keep the tint up to date.
 */
#include "game/surroundings/outdoor_object.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/shared_game_state.h"

namespace salon {

void OutdoorObject::Initialize() {
    glm::vec3 position = transform()->position();
    float depth = zOffsetRight;
    // Going from x = -5 to x = 5 means heading for larger x: the object is mirrored and uses
    // zOffsetLeft.
    if (position.x < targetPosition.x) {
        transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
        depth = zOffsetLeft;
        goingLeft = true;
    }
    // Start and target get the same z, so the object keeps its depth all the way.
    targetPosition.z = depth;
    position.z = depth;
    transform()->SetPosition(position);
    if (!soundClip.empty()) {
        const std::string path = "Sounds/OutdoorSounds/" + soundClip;
        // If the clip does not load, _sound stays null and the object passes silently.
        if (auto clip = engine::Resources::Load<engine::AudioClip>(path)) {
            auto* source = gameObject()->AddComponent<engine::AudioSource>();
            source->loop = true;
            source->SetClip(std::move(clip));
            source->Play();
            _sound = source;
        }
    }
    setAnimationSpeed();
    UpdateColors();
    StartRoutine(StartMoving());
}

// A speed of 2 plays the idle clip at 1.4; children without an Animation or an "idle" state are
// skipped.
void OutdoorObject::setAnimationSpeed() {
    for (engine::Transform* child : transform()->children()) {
        auto* animation = child->gameObject()->GetComponent<engine::Animation>();
        if (!animation) continue;
        if (engine::AnimationState* idle = animation->GetState("idle"))
            idle->speed = speed * kIdleSpeedPerSpeed;
    }
}

// Each call starts another Tick, so one call from Initialize is enough; a second would add a
// parallel chain of repaints.
void OutdoorObject::UpdateColors() {
    if (mesh) {
        const engine::Color tint = SharedGameState::Instance().outdoorColor;
        for (engine::Renderer* r : mesh->GetComponentsInChildren<engine::Renderer>(true))
            r->material()->color = tint;
    }
    StartRoutine(Tick());
}

engine::Routine OutdoorObject::Tick() {
    co_await engine::WaitForSeconds(kColorInterval);
    UpdateColors();
}

engine::Routine OutdoorObject::StartMoving() {
    co_await engine::WaitForSeconds(
        engine::Random::Current().Range(0.0f, kLongestWaitBeforeMoving));
    started = true;
}

void OutdoorObject::Move() {
    if (!started) return;
    const glm::vec3 position = transform()->position();
    const glm::vec3 way = targetPosition - position;
    const float distance = glm::length(way);
    // At distance 0 the division would give NaN and spoil the position. Otherwise the step is
    // speed times frame time: speed 2 at 0.02 s moves 0.04 units.
    if (distance > 0.0f)
        transform()->SetPosition(position + way / distance * speed *
                                                engine::Engine::Current().time().deltaTime());
    // The distance itself serves as the volume, 0.4 units giving 0.4, which joins full volume
    // smoothly because the fade starts at 1 unit.
    if (_sound && distance < kSoundFadeDistance) _sound->volume = distance;
}

engine::AudioSource* OutdoorObject::sound() const {
    return _sound.get();
}

// Compares with an inequality because a step can carry the object past the target: heading for x =
// 5, a position of 5.03 has arrived.
bool OutdoorObject::didReachDestination() const {
    const float x = transform()->position().x;
    // At the target counts too: one that stopped right on it would otherwise stay for good.
    return goingLeft ? x >= targetPosition.x : x <= targetPosition.x;
}

void OutdoorObject::Reflect(engine::Archive& a) {
    a.Field("speed", speed);
    a.Field("zOffsetLeft", zOffsetLeft);
    a.Field("zOffsetRight", zOffsetRight);
    a.Field("soundClip", soundClip);
    a.Field("layer", layer);
    a.Field("mesh", mesh);
    a.Field("targetPosition", targetPosition);
    a.Field("resourceName", resourceName);
    a.Field("goingLeft", goingLeft);
    a.Field("started", started);
}

}  // namespace salon
