#pragma once
// A shader with its values: the main colour and texture plus named float, colour, vector and
// matrix properties. Materials are shared through shared_ptr; a renderer's material() makes
// its own copy on first access so a change touches that renderer alone.
//
// Material files (".mat", JSON), loaded with Resources::Load<Material>:
//   {"shader": "Unlit/Transparent", "color": [1, 1, 1, 0.5], "texture": "Hair/HairAtlas",
//    "renderQueue": 3100, "floats": {"_Cutoff": 0.3}, "colors": {"_Tint": [1, 0, 0, 1]},
//    "vectors": {"_LightDir": [0, -1, -1, 0]}}
// Only "shader" and "color" are needed; "texture" is a resource path of a .png, and an
// unknown shader name falls back to "Unlit/Opaque" with a warning.
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

class ContentHash;

class Material {
  public:
    /// A null shader falls back to "Unlit/Opaque".
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;
    std::shared_ptr<Shader> shader;
    /// "_Color": multiplies vertex colour and texture.
    Color color = Color::White();
    /// "_MainTex": white when null.
    std::shared_ptr<Texture> mainTexture;

    /// The shader's queue unless set here; SetRenderQueue(-1) goes back to the shader's.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    /// Getters return the value set here, else the shader's default, else 0 (identity).
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, const glm::vec4& value);
    glm::vec4 GetVector(std::string_view property) const;
    void SetMatrix(std::string_view property, const glm::mat4& value);
    glm::mat4 GetMatrix(std::string_view property) const;
    /// Set on this material or declared by its shader.
    bool HasProperty(std::string_view property) const;

    /// Value for a shader uniform of that name and type: set here, the shader's default or
    /// zero. False when neither the material nor the shader knows the name.
    bool FindValue(std::string_view property, ShaderPropertyType type, glm::mat4& out) const;

    /// Adds to `hash` everything a draw with this material depends on: shader, colour,
    /// texture and its version, queue and property values.
    void AddTo(ContentHash& hash) const;

    /// Null with a warning when the file is unreadable; unknown shaders fall back.
    static std::shared_ptr<Material> LoadJSON(const std::filesystem::path& file);
    /// Registers the ".mat" loader with Resources.
    static void RegisterLoader();

  private:
    struct Param {
        std::string name;
        ShaderPropertyType type;
        glm::mat4 value;  // floats in [0][0], colours and vectors in [0]
    };
    void Set(std::string_view property, ShaderPropertyType type, const glm::mat4& value);
    const Param* Get(std::string_view property) const;

    std::vector<Param> params_;
    int renderQueue_ = -1;
};

}  // namespace engine
