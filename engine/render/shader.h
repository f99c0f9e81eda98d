#pragma once
// How a material is drawn: render queue, blending, depth and the lighting and alpha-test
// features of the one built-in GLSL program, plus the named properties it reads with their
// defaults. Skinning is not a shader choice: a skinned renderer uses the skinned form of the
// same shader. No GL here; the render module compiles programs on first use.
//
// Built-in shaders (Shader::Find):
//   "Unlit/Opaque"       vertex colour x texture x colour, depth write, queue 2000
//   "Unlit/Cutout"       the same, texels with alpha below _Cutoff (0.5) discarded, queue 2450
//   "Unlit/Transparent"  alpha blended, no depth write, queue 3000, drawn back to front
//   "Lit/Opaque"         Unlit/Opaque times a lambert term of one directional light
//   "Unlit/Overlay"      alpha blended, no depth test or write, queue 4000 (full-screen quads)
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class BlendMode { Off, Alpha, Additive };

enum class ShaderPropertyType { Float, Color, Vector, Matrix };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    /// Float in x; colours and vectors in xyzw; matrices default to identity.
    glm::vec4 defaultValue{0.0f};
};

class Shader {
  public:
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kAlphaTestQueue = 2450;
    /// Queues from here on are drawn back to front.
    static constexpr int kTransparentQueue = 3000;
    static constexpr int kOverlayQueue = 4000;

    std::string name;
    int renderQueue = kGeometryQueue;
    BlendMode blend = BlendMode::Off;
    bool zWrite = true;
    bool zTest = true;
    /// Discards fragments whose alpha is below the float property _Cutoff.
    bool alphaTest = false;
    /// Lambert lighting from _LightDir / _LightColor / _Ambient; needs mesh normals.
    bool lit = false;
    std::vector<ShaderProperty> properties;

    /// A registered shader by exact name, or null with a warning.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// Adds a shader (or replaces the one with the same name), e.g. additive particles.
    static void Register(std::shared_ptr<Shader> shader);

    const ShaderProperty* FindProperty(std::string_view propertyName) const;
    bool sortsBackToFront() const { return renderQueue >= kTransparentQueue; }
};

}  // namespace engine
