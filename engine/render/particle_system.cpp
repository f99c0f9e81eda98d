/*
 * Simulates particles on the CPU and turns them into camera-facing quads. Each Update first brings
 * capacity and texture in line with the settings, then Simulate ages and moves the living
 * particles and advances the emission cycle. EmitOverTime and FireBursts decide how many particles
 * are due, and both go through Emit, which enforces the limit. PrepareDraw rebuilds the quads from
 * the particle list for the camera it is given. Time within the cycle, the fraction owed by the
 * rate and the last burst time carry over between frames.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"

namespace engine {
namespace {

// A cycle shorter than this would wrap many times a frame.
constexpr float kShortestCycle = 0.01f;

// Takes the two ends in either order, so {2, 1} draws from the same range as {1, 2}.
float Draw(Random& random, const glm::vec2& range) {
    return random.Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

// A uniform height z with a uniform angle covers the sphere's surface evenly; z = 0.6 gives a
// circle of radius 0.8. The max() keeps rounding from handing sqrt a negative number.
glm::vec3 UnitVector(Random& random) {
    const float z = random.Range(-1.0f, 1.0f);
    const float phi = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

}  // namespace

void ParticleSystem::Awake() {
    UseTransparentMaterialUnlessSet(*this);
    FollowSettings();
}

void ParticleSystem::OnEnable() {
    if (settings.playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    burstsFiredUpTo_ = -1.0f;
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::SetEffect(const std::string& path) {
    effectPath_ = path;
    if (path.empty()) return;
    // Copies the values, so later edits of `settings` leave the loaded resource alone. When
    // loading fails the path is still remembered, and the settings stay as they were.
    if (auto loaded = Resources::Load<ParticleSettings>(path)) settings = *loaded;
}

void ParticleSystem::FollowSettings() {
    if (settings.maxParticles != reservedFor_) {
        reservedFor_ = settings.maxParticles;
        // A negative limit would turn into a huge size_t in reserve, so it counts as 0.
        const int most = std::max(reservedFor_, 0);
        particles_.reserve(static_cast<std::size_t>(most));
        geometry_.Reserve(most * 4);
    }
    if (settings.texture != appliedTexture_) {
        // Recorded before loading, so a missing texture is looked up and warned about once, not
        // every frame.
        appliedTexture_ = settings.texture;
        std::shared_ptr<Texture2D> texture;
        if (!appliedTexture_.empty()) {
            texture = Resources::Load<Texture2D>(appliedTexture_);
            if (!texture)
                Log::Warning("ParticleSystem on " + name() + ": no texture \"" + appliedTexture_ +
                             "\", drawing plain quads");
        }
        material()->mainTexture = std::move(texture);
    }
}

glm::vec3 ParticleSystem::StartDirection(const glm::quat& rotation) {
    Random& random = Engine::Current().random();
    const float length = glm::length(settings.direction);
    const glm::vec3 axis =
        length > 1e-6f ? settings.direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
    glm::vec3 direction = axis;
    if (settings.spreadAngle > 0.0f) {
        const float cosMax = std::cos(glm::radians(std::min(settings.spreadAngle, 180.0f)));
        // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap
        // instead of crowding them at the axis. At 60 degrees the cosine runs from 0.5 to 1; at
        // 180 it covers the whole sphere.
        const float cosTheta = random.Range(cosMax, 1.0f);
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // The helper must not be parallel to the axis, or the cross product would be zero and
        // could not be normalized. u and v then span the plane across the axis.
        const glm::vec3 helper = std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
        const glm::vec3 v = glm::cross(axis, u);
        direction = axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
    }
    return rotation * direction;
}

void ParticleSystem::Emit(int count) {
    // With a limit of 200 and 195 alive, a burst of 12 adds 5. The max() covers a limit lowered
    // below the number alive.
    const int room = std::max(settings.maxParticles - particleCount(), 0);
    const int n = std::min(count, room);
    if (n <= 0) return;
    Random& random = Engine::Current().random();
    const glm::vec3 origin = transform()->position();
    const glm::quat rotation = transform()->rotation();
    for (int i = 0; i < n; ++i) {
        Particle p;
        p.position = origin;
        // The cube root fills the ball evenly, because volume grows with the cube of the radius: a
        // draw of 0.125 lands at half the radius.
        if (settings.radius > 0.0f)
            p.position +=
                rotation * (UnitVector(random) * (settings.radius * std::cbrt(random.value())));
        p.velocity = StartDirection(rotation) * Draw(random, settings.startSpeed);
        p.age = 0.0f;
        p.lifetime = Draw(random, settings.startLifetime);
        p.size = Draw(random, settings.startSize);
        p.color = settings.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::EmitOverTime(float dt) {
    if (dt <= 0.0f || settings.emissionRate <= 0.0f) return;
    // At 10 per second and 0.016 s a frame the debt grows by 0.16; the seventh frame reaches 1.12,
    // emits one particle and keeps 0.12.
    emitDebt_ += settings.emissionRate * dt;
    const float whole = std::floor(emitDebt_);
    emitDebt_ -= whole;
    Emit(static_cast<int>(whole));
}

void ParticleSystem::FireBursts(float upTo) {
    const auto& b = settings.bursts;
    // The window excludes its start and includes its end, so adjoining windows fire a burst once
    // per cycle. A time without a count at the end of the list is ignored.
    for (std::size_t i = 0; i + 1 < b.size(); i += 2)
        if (b[i] > burstsFiredUpTo_ && b[i] <= upTo) Emit(static_cast<int>(b[i + 1]));
    burstsFiredUpTo_ = upTo;
}

void ParticleSystem::Simulate(float dt) {
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which is cheap but does not keep the order. `i`
            // stays put, so the moved particle is still simulated this frame.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!emitting_) return;
    const float cycle = std::max(settings.duration, kShortestCycle);
    const float end = time_ + dt;
    if (end < cycle) {
        // The frame time itself, not a difference of cycle times, so rates do not drift.
        EmitOverTime(dt);
        FireBursts(end);
        time_ = end;
        return;
    }
    // The frame crosses the end of the cycle and is split there. With a cycle of 1 s, time 0.98
    // and dt 0.05, 0.02 s belong to the old cycle and, when looping, 0.03 s to the new one. If the
    // duration was cut below the current time, the difference is negative and EmitOverTime ignores
    // it.
    EmitOverTime(cycle - time_);
    FireBursts(cycle);
    if (settings.loop) {
        time_ = std::fmod(end - cycle, cycle);
        // Back below 0, so a burst at time 0 fires again even when the new cycle starts at exactly
        // 0.
        burstsFiredUpTo_ = -1.0f;
        EmitOverTime(time_);
        FireBursts(time_);
    } else {
        time_ = cycle;
        emitting_ = false;
    }
}

void ParticleSystem::Update() {
    FollowSettings();
    Simulate(Engine::Current().time().deltaTime());
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return {transform()->position(), glm::vec3(0.0f)};
    Bounds box{particles_.front().position, glm::vec3(0.0f)};
    float largest = 0.0f;
    for (const Particle& p : particles_) {
        box.Encapsulate(p.position);
        largest = std::max(largest, p.size);
    }
    box.extents += glm::vec3(largest * 0.5f);
    return box;
}

bool ParticleSystem::PrepareDraw(const Camera& camera, RenderItem& item) {
    const Viewer viewer = Viewer::Of(camera);
    const int n = particleCount();
    geometry_.BeginQuads(n);
    for (int i = 0; i < n; ++i) {
        const Particle& p = particles_[static_cast<std::size_t>(i)];
        // A particle with lifetime 0 can be drawn before the next Simulate removes it; it counts
        // as at its end instead of dividing by zero.
        const float t = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
        const float half = 0.5f * p.size * EvaluateOverLifetime(settings.sizeOverLifetime, t);
        Color color = p.color;
        color.a *= EvaluateOverLifetime(settings.alphaOverLifetime, t);
        geometry_.SetQuad(i, p.position, viewer.right * half, viewer.up * half, color.ToColor32());
    }
    geometry_.CommitTo(item);
    return n > 0;
}

void ParticleSystem::Reflect(Archive& archive) {
    Renderer::Reflect(archive);
    std::string effect = effectPath_;
    archive.Field("effect", effect);
    // Only a new path is read in: scene files pass through Reflect twice.
    if (archive.isReading() && effect != effectPath_) SetEffect(effect);
    settings.Reflect(archive);
}

}  // namespace engine
