/*
 * Holds the table of shaders by name, filled with the built-in ones the first time Find or
 * Register touches it. Find returns the stored object itself, not a copy, so changing its fields
 * changes it for every holder. Register replaces only the table entry: whoever holds the earlier
 * shader of that name keeps it.
 */
#include "engine/render/shader.h"

#include <unordered_map>

#include "engine/core/log.h"

namespace engine {
namespace {

std::shared_ptr<Shader> Make(std::string name, int queue, BlendMode blend, bool zWrite,
                             bool zTest) {
    auto s = std::make_shared<Shader>();
    s->name = std::move(name);
    s->renderQueue = queue;
    s->blend = blend;
    s->zWrite = zWrite;
    s->zTest = zTest;
    return s;
}

// The is_transparent tag, with std::equal_to<>, lets Find look up a string_view without building a
// std::string. Keys are hashed as string_view too, so both forms give the same hash.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using ShaderTable =
    std::unordered_map<std::string, std::shared_ptr<Shader>, NameHash, std::equal_to<>>;

ShaderTable MakeBuiltIns() {
    ShaderTable table;
    auto add = [&](std::shared_ptr<Shader> s) { table[s->name] = std::move(s); };
    add(Make("Unlit/Opaque", Shader::kGeometryQueue, BlendMode::Off, true, true));
    auto cutout = Make("Unlit/Cutout", Shader::kAlphaTestQueue, BlendMode::Off, true, true);
    cutout->alphaTest = true;
    cutout->properties.push_back({"_Cutoff", ShaderPropertyType::Float, glm::vec4(0.5f)});
    add(cutout);
    add(Make("Unlit/Transparent", Shader::kTransparentQueue, BlendMode::Alpha, false, true));
    auto lit = Make("Lit/Opaque", Shader::kGeometryQueue, BlendMode::Off, true, true);
    lit->lit = true;
    // Normalizing divides by the length, about 1.233, so the default direction is roughly (-0.32,
    // -0.49, -0.81); w stays 0.
    lit->properties = {
        {"_LightDir", ShaderPropertyType::Vector,
         glm::vec4(glm::normalize(glm::vec3(-0.4f, -0.6f, -1.0f)), 0.0f)},
        {"_LightColor", ShaderPropertyType::Color, glm::vec4(0.8f, 0.8f, 0.8f, 1.0f)},
        {"_Ambient", ShaderPropertyType::Color, glm::vec4(0.35f, 0.35f, 0.4f, 1.0f)},
    };
    add(lit);
    add(Make("Unlit/Overlay", Shader::kOverlayQueue, BlendMode::Alpha, false, false));
    return table;
}

ShaderTable& Table() {
    // Built on first call, so a Register that runs during static initialization still finds the
    // built-ins in place.
    static ShaderTable table = MakeBuiltIns();
    return table;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto it = Table().find(name);
    if (it != Table().end()) return it->second;
    Log::Warning("Shader::Find: no shader named '" + std::string(name) + "'");
    return nullptr;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    // The name is still readable here: std::move is only a cast, and the pointer is moved after
    // the key has been looked up.
    Table()[shader->name] = std::move(shader);
}

// The result points into the properties vector, so adding or removing properties can leave it
// dangling. With duplicate names the first wins.
const ShaderProperty* Shader::FindProperty(std::string_view propertyName) const {
    for (const ShaderProperty& p : properties)
        if (p.name == propertyName) return &p;
    return nullptr;
}

}  // namespace engine
