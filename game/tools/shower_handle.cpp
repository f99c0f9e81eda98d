#include "game/tools/shower_handle.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/audio/sound_manager.h"
#include "game/tools/tool.h"

namespace salon {

namespace {
constexpr float kGravity = 9.82f;
constexpr float kMaxTurnPerCall = 40.1f;
constexpr float kSnapDistance = 0.03f;
// A resting head this near its hanging point is back at its place.
constexpr float kRestDistance = 0.005f;
// Per swing step, the head closes this share of its way back to its depth on the table.
constexpr float kDepthReturn = 0.1f;
constexpr const char* kJetFields[ShowerHandle::kJets] = {
    "particleSystem1", "particleSystem2", "particleSystem3", "particleSystem4", "particleSystem5"};

/// `current` turned toward `target` by at most `maxDegrees`, the shorter way round.
glm::quat RotateTowards(const glm::quat& current, const glm::quat& target, float maxDegrees) {
    float between = glm::angle(glm::inverse(current) * target);
    if (between > glm::pi<float>()) between = glm::two_pi<float>() - between;
    const float step = glm::radians(maxDegrees);
    if (between <= step) return target;
    return glm::slerp(current, target, step / between);
}
}  // namespace

void ShowerHandle::Start() {
    if (lineRendererHolder) lineRenderer = lineRendererHolder->GetComponent<engine::LineRenderer>();
    if (lineRenderer) {
        lineRenderer->SetVertexCount(kHosePoints);
        // The hose is worked out in world points, wherever its holder stands.
        lineRenderer->useWorldSpace = true;
    }
    const glm::vec3 head = transform()->position();
    points.fill(glm::vec2(head));
    points[2].y = springFixedPosition.y;
    points[1].y += 1.5f;
    hoseMiddleHeight = points[1].y;
    velocity = glm::vec3(0.0f);
    springFixedPosition.x = head.x;
    restingDepth = head.z;
    for (int i = 0; i < kJets; ++i)
        if (particleSystems[i]) emit[i] = particleSystems[i]->settings.emissionRate;
    updateTimeLeft = kSwingTime;
    shouldUpdate = true;
}

void ShowerHandle::ShowSelection(bool picked) {
    Tool* tool = GetComponent<Tool>();
    if (!tool) return;
    if (picked)
        tool->playActiveAnimation();
    else
        tool->playInactiveAnimation();
}

void ShowerHandle::SetActive() {
    ShowSelection(true);
    isActive = true;
}

void ShowerHandle::SetInactive() {
    ShowSelection(false);
    isActive = false;
    if (!isResting) SoundManager::SharedInstance().PlaySoundClip("Sounds/shower_action3_2");
}

void ShowerHandle::Shower() {
    if (!isActive) SetActive();
    for (int i = 0; i < kJets; ++i) {
        engine::ParticleSystem* jet = particleSystems[i].get();
        if (!jet) continue;
        jet->settings.emissionRate = emit[i];
        if (!jet->isPlaying()) jet->Play();
    }
}

void ShowerHandle::StopShower() {
    isActive = false;
    isSnapped = false;
    for (const auto& jet : particleSystems)
        if (jet && jet->isPlaying()) jet->settings.emissionRate = 0.0f;
}

void ShowerHandle::MoveTo(glm::vec3 position) {
    engine::Transform* head = transform();
    if (isSnapped) {
        head->SetPosition(position);
    } else {
        const glm::vec3 glided = 0.8f * head->position() + 0.2f * position;
        head->SetPosition(glided);
        if (glm::distance(position, glided) < kSnapDistance) isSnapped = true;
    }
    const glm::vec3 at = head->position();
    HangHoseFrom(at);
    // The hose lags behind the head.
    points[1].x = 0.1f * at.x + 0.9f * points[1].x;
    points[2].x = 0.07f * at.x + 0.93f * points[2].x;
    isResting = false;
    UpdateAngle();
    shouldUpdate = true;
    updateTimeLeft = kSwingTime;
}

void ShowerHandle::Update() {
    if (isActive || !shouldUpdate) return;
    updateTimeLeft -= engine::Time::Current().deltaTime();
    UpdateWire();
    // The swing's steps are per frame, so at a low frame rate five seconds may end it
    // mid-swing: it goes on until the head hangs at its place.
    if (updateTimeLeft <= 0.0f && HangsAtRest()) shouldUpdate = false;
}

glm::vec3 ShowerHandle::RestPoint() const {
    return springFixedPosition - glm::vec3(0.0f, R + kGravity * mass / k, 0.0f);
}

bool ShowerHandle::HangsAtRest() const {
    const glm::vec3 head = transform()->position();
    return isResting && glm::distance(glm::vec2(head), glm::vec2(RestPoint())) < kRestDistance;
}

void ShowerHandle::UpdateWire() {
    const float fx = springFixedPosition.x, fy = springFixedPosition.y;
    points[2].y = fy;
    points[2].x = 0.9f * points[2].x + 0.1f * fx;
    points[1].x = 0.96f * points[1].x + 0.04f * fx;

    glm::vec3 pos = transform()->position();
    const float d = glm::distance(springFixedPosition, pos);
    const float s = (d - R) * k / mass;
    // A head exactly at the fixed end has no spring direction; gravity alone pulls it.
    const glm::vec2 toward = d > 0.0f ? glm::vec2(pos.x - fx, pos.y - fy) / d : glm::vec2(0.0f);
    const glm::vec3 a(-toward.x * s - (b / mass) * velocity.x,
                      -kGravity - toward.y * s - (b / mass) * velocity.y, 0.0f);
    velocity += a;
    isResting = glm::length(a) < 0.1f;

    pos += velocity / 60.0f;
    // The spring swings the head across the view only; the water held it in front of the
    // customer, and it drifts back to the depth of its place on the table, where a finger
    // finds it again instead of the tool in front of it.
    pos.z += (restingDepth - pos.z) * kDepthReturn;
    transform()->SetPosition(pos);
    HangHoseFrom(pos);
    points[1].x = 0.95f * points[1].x + 0.05f * fx + velocity.x / 120.0f;
    points[2].x = 0.98f * points[2].x + 0.02f * fx;
    UpdateAngle();
}

void ShowerHandle::HangHoseFrom(glm::vec3 head) {
    points[0] = {head.x, head.y + kHoseAnchorHeight};
    // The head tilts toward the middle of the hose, so that keeps above it wherever the
    // finger takes the head: held high, the head would otherwise turn upside down.
    points[1].y = std::max(hoseMiddleHeight, head.y + kHoseMiddleRise);
}

void ShowerHandle::UpdateAngle() {
    const glm::vec2 along = points[1] - points[0];
    const float angle = glm::degrees(std::atan2(along.y, along.x)) - 90.0f;
    const glm::quat target = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
    transform()->SetRotation(RotateTowards(transform()->rotation(), target, kMaxTurnPerCall));
    if (showerHandle) showerHandle->transform()->SetLocalPosition({angle * 0.002f, 0.0f, 0.0f});
}

glm::vec2 ShowerHandle::LagrangeStep(float t) const {
    constexpr float nodes[3] = {0.0f, 0.5f, 1.0f};
    glm::vec2 sum(0.0f);
    for (int i = 0; i < 3; ++i) {
        float basis = 1.0f;
        for (int j = 0; j < 3; ++j)
            if (j != i) basis *= (t - nodes[j]) / (nodes[i] - nodes[j]);
        sum += points[i] * basis;
    }
    return sum;
}

void ShowerHandle::LateUpdate() {
    if (shouldUpdate) DrawHose();
}

void ShowerHandle::DrawHose() {
    if (!lineRenderer) return;
    const float z = transform()->position().z;
    // The last point is at t = 0.95, just short of the fixed end.
    for (int i = 0; i < kHosePoints; ++i)
        lineRenderer->SetPosition(i, glm::vec3(LagrangeStep(0.05f * i), z - 0.01f + 0.01f * i));
}

void ShowerHandle::CheckSpring() {
    // The swing divides by the mass and the stiffness: a scene that makes either zero,
    // negative or not a number would fling the head to infinity on the first frame.
    auto positive = [this](float& value, float fallback, const char* field) {
        if (std::isfinite(value) && value > 0.0f) return;
        engine::Log::Warning("ShowerHandle " + name() + ": " + field + " " + std::to_string(value) +
                             " is not above zero; using " + std::to_string(fallback));
        value = fallback;
    };
    positive(mass, kDefaultMass, "mass");
    positive(k, kDefaultK, "k");
    if (!std::isfinite(b)) b = kDefaultB;
    if (!std::isfinite(R)) R = kDefaultR;
}

void ShowerHandle::Reflect(engine::Archive& a) {
    a.Field("lineRendererHolder", lineRendererHolder);
    a.Field("showerHandle", showerHandle);
    for (int i = 0; i < kJets; ++i) a.Field(kJetFields[i], particleSystems[i]);
    a.Field("springFixedPosition", springFixedPosition);
    a.Field("restingDepth", restingDepth);
    a.Field("mass", mass);
    a.Field("k", k);
    a.Field("b", b);
    a.Field("R", R);
    if (a.isReading()) {
        CheckSpring();
        return;
    }
    a.Field("isActive", isActive);
    a.Field("isSnapped", isSnapped);
    a.Field("isResting", isResting);
    a.Field("velocity", velocity);
    a.Field("shouldUpdate", shouldUpdate);
}

}  // namespace salon
