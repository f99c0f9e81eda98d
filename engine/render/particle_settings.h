#pragma once
// What a particle effect looks like and how it emits: the fields of a ParticleSystem, and the
// content of a ".particles" file. Loaded with Resources::Load<ParticleSettings>; the same file
// also loads as a Prefab (Resources::Load<Prefab>("Particles/ShaveParticle")) of one object,
// named after the file, that carries a ParticleSystem with these fields, so effects are
// instantiated like any other object.
//
//   {"duration": 1.0, "loop": false, "playOnAwake": true,
//    "emissionRate": 0, "bursts": [0, 12],            // [time, count, time, count, ...]
//    "maxParticles": 64,
//    "startLifetime": [0.4, 0.8], "startSpeed": [1, 2], "startSize": [0.05, 0.1],
//    "startColor": [1, 1, 1, 1],
//    "gravity": [0, -4, 0],                            // world units per second squared
//    "direction": [0, 1, 0], "spreadAngle": 30,        // local axis, cone half-angle (degrees)
//    "radius": 0.05,                                   // start points within this sphere
//    "sizeOverLifetime": [1, 0.5], "alphaOverLifetime": [1, 1, 0],
//    "texture": "Particles/Textures/Spark",
//    "material": "Materials/Additive"}                 // optional, else Unlit/Transparent
//
// Ranges are [min, max], drawn uniformly per particle. The ...OverLifetime lists are factors
// spaced evenly over a particle's life and interpolated linearly (empty: 1 throughout).
// Every key is optional; a missing one keeps the default below.
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Archive;

struct ParticleSettings {
    /// Seconds of one emission cycle.
    float duration = 1.0f;
    /// Starts the cycle again at its end (bursts fire again); else emission ends there.
    bool loop = true;
    /// Play when the object is enabled.
    bool playOnAwake = true;
    /// Particles per second, spread evenly over the frames.
    float emissionRate = 10.0f;
    /// Pairs of cycle time and particle count.
    std::vector<float> bursts;
    /// Emission stops adding particles while this many are alive.
    int maxParticles = 200;
    glm::vec2 startLifetime{1.0f, 1.0f};
    glm::vec2 startSpeed{1.0f, 1.0f};
    /// Full width of a particle's quad in world units.
    glm::vec2 startSize{0.1f, 0.1f};
    Color startColor = Color::White();
    glm::vec3 gravity{0.0f};
    /// Initial direction in the object's space and the half-angle of the cone around it.
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spreadAngle = 0.0f;
    float radius = 0.0f;
    std::vector<float> sizeOverLifetime;
    std::vector<float> alphaOverLifetime;
    /// Resource path of a .png; empty: untextured (the quad's colour only).
    std::string texture;

    bool operator==(const ParticleSettings&) const = default;

    /// The fields by the names above ("material" is the renderer's, not read here).
    void Reflect(Archive& archive);
    /// Reads the JSON form; null and a warning naming `source` when it is not a JSON object.
    static std::shared_ptr<ParticleSettings> FromJson(std::string_view text,
                                                      std::string_view source);
    nlohmann::json ToJson() const;
    static std::shared_ptr<ParticleSettings> Load(const std::filesystem::path& file);
    /// Registers ".particles" for ParticleSettings and for Prefab.
    static void RegisterLoaders();
};

/// A factor list as described above, at `t` in 0..1 of a particle's life.
float EvaluateOverLifetime(const std::vector<float>& factors, float t);

}  // namespace engine
