/*
 * Stores shader values by name and answers lookups through a chain of fallbacks. Setters pack
 * their value into a mat4 and hand it to Set, so one list serves floats, colours, vectors and
 * matrices; getters unpack what FindValue writes. SetColor sends "_Color" to the color field
 * instead, and FindValue reads it from there. LoadJSON fills a new material through the same
 * setters, and AddTo feeds the state to a hash that shows when a draw has changed.
 */
#include "engine/render/material.h"

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/content_hash.h"

namespace engine {
namespace {

constexpr std::string_view kColorName = "_Color";

// Puts the vector in the first column and zeros elsewhere, so a float is read back from m[0][0]
// and a colour or vector from m[0].
glm::mat4 FromVec4(const glm::vec4& v) {
    glm::mat4 m(0.0f);
    m[0] = v;
    return m;
}

// A matrix property starts as the identity; its defaultValue, a single vec4, is not used.
glm::mat4 ShaderDefault(const ShaderProperty& p) {
    return p.type == ShaderPropertyType::Matrix ? glm::mat4(1.0f) : FromVec4(p.defaultValue);
}

// Overwrites the fallback one component at a time: [1, 0.5] over (1, 1, 1, 1) gives (1, 0.5, 1,
// 1). Elements that are not numbers keep the fallback, and those past the fourth are ignored.
glm::vec4 JsonVec4(const nlohmann::json& j, glm::vec4 fallback) {
    if (!j.is_array()) return fallback;
    for (std::size_t i = 0; i < 4 && i < j.size(); ++i)
        if (j[i].is_number()) fallback[static_cast<int>(i)] = j[i].get<float>();
    return fallback;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> s)
    : shader(s ? std::move(s) : Shader::Find("Unlit/Opaque")) {}

// Any negative stored queue counts as not set. The shader field is public and may have been set to
// null since construction, hence the last fallback.
int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader ? shader->renderQueue : Shader::kGeometryQueue;
}

// Keeps one entry per name: setting a name again replaces both type and value, even when the type
// differs.
void Material::Set(std::string_view property, ShaderPropertyType type, const glm::mat4& value) {
    for (Param& p : params_)
        if (p.name == property) {
            p.type = type;
            p.value = value;
            return;
        }
    params_.push_back({std::string(property), type, value});
}

// The pointer goes into params_ and may dangle once Set adds a property.
const Material::Param* Material::Get(std::string_view property) const {
    for (const Param& p : params_)
        if (p.name == property) return &p;
    return nullptr;
}

// The first match wins: the color field, a value set here, then the shader's default. `type`
// matters only when all of them miss, and a stored value is returned whatever type it was set
// with: a float 0.3 read by GetVector gives (0.3, 0, 0, 0).
bool Material::FindValue(std::string_view property, ShaderPropertyType type, glm::mat4& out) const {
    if (property == kColorName) {
        out = FromVec4({color.r, color.g, color.b, color.a});
        return true;
    }
    if (const Param* p = Get(property)) {
        out = p->value;
        return true;
    }
    if (const ShaderProperty* sp = shader ? shader->FindProperty(property) : nullptr) {
        out = ShaderDefault(*sp);
        return true;
    }
    out = type == ShaderPropertyType::Matrix ? glm::mat4(1.0f) : glm::mat4(0.0f);
    return false;
}

// Shader and texture go in by pointer, so the texture's version is added to make new pixels in the
// same texture count. Properties follow in the order they were first set.
void Material::AddTo(ContentHash& hash) const {
    hash.Add(shader.get());
    hash.Add(color);
    hash.Add(mainTexture.get());
    hash.Add(mainTexture ? mainTexture->version() : 0);
    hash.Add(renderQueue_);
    for (const Param& p : params_) {
        hash.AddBytes(p.name.data(), p.name.size());
        hash.Add(p.type);
        hash.Add(p.value);
    }
}

void Material::SetFloat(std::string_view property, float value) {
    Set(property, ShaderPropertyType::Float, FromVec4(glm::vec4(value, 0, 0, 0)));
}

float Material::GetFloat(std::string_view property) const {
    glm::mat4 m;
    // The result can be ignored, here and in the other getters, because FindValue writes `m` on
    // every path.
    FindValue(property, ShaderPropertyType::Float, m);
    return m[0][0];
}

void Material::SetColor(std::string_view property, Color value) {
    if (property == kColorName) {
        color = value;
        return;
    }
    Set(property, ShaderPropertyType::Color, FromVec4({value.r, value.g, value.b, value.a}));
}

Color Material::GetColor(std::string_view property) const {
    glm::mat4 m;
    FindValue(property, ShaderPropertyType::Color, m);
    return {m[0].x, m[0].y, m[0].z, m[0].w};
}

void Material::SetVector(std::string_view property, const glm::vec4& value) {
    Set(property, ShaderPropertyType::Vector, FromVec4(value));
}

glm::vec4 Material::GetVector(std::string_view property) const {
    glm::mat4 m;
    FindValue(property, ShaderPropertyType::Vector, m);
    return m[0];
}

void Material::SetMatrix(std::string_view property, const glm::mat4& value) {
    Set(property, ShaderPropertyType::Matrix, value);
}

glm::mat4 Material::GetMatrix(std::string_view property) const {
    glm::mat4 m;
    FindValue(property, ShaderPropertyType::Matrix, m);
    return m;
}

bool Material::HasProperty(std::string_view property) const {
    glm::mat4 m;
    // The type passed is arbitrary: it affects only the value written, not whether the name is
    // found.
    return FindValue(property, ShaderPropertyType::Float, m);
}

std::shared_ptr<Material> Material::LoadJSON(const std::filesystem::path& file) {
    std::string error;
    std::optional<nlohmann::json> doc = ReadJsonFile(file, &error);
    // Valid JSON whose top level is not an object is rejected here too.
    if (!doc || !doc->is_object()) {
        Log::Warning("Material: cannot read " + file.string() +
                     (error.empty() ? "" : ": " + error));
        return nullptr;
    }
    const nlohmann::json& j = *doc;
    std::shared_ptr<Shader> shader;
    if (j.contains("shader") && j["shader"].is_string())
        shader = Shader::Find(j["shader"].get<std::string>());
    // With no "shader" string the pointer is still null, and the constructor picks the fallback.
    auto m = std::make_shared<Material>(shader);
    m->name = file.stem().string();
    // A missing "color" arrives as JSON null and gives white; [1, 0, 0] gets alpha 1.
    glm::vec4 c = JsonVec4(j.value("color", nlohmann::json()), glm::vec4(1.0f));
    m->color = {c.x, c.y, c.z, c.w};
    if (j.contains("texture") && j["texture"].is_string())
        m->mainTexture = Resources::Load<Texture>(j["texture"].get<std::string>());
    if (j.contains("renderQueue") && j["renderQueue"].is_number_integer())
        m->SetRenderQueue(j["renderQueue"].get<int>());
    if (auto f = j.find("floats"); f != j.end() && f->is_object())
        for (const auto& [key, value] : f->items())
            if (value.is_number()) m->SetFloat(key, value.get<float>());
    // Read after "color", so a "_Color" entry in this group overrides it.
    if (auto f = j.find("colors"); f != j.end() && f->is_object())
        for (const auto& [key, value] : f->items()) {
            glm::vec4 v = JsonVec4(value, glm::vec4(1.0f));
            m->SetColor(key, {v.x, v.y, v.z, v.w});
        }
    // Missing components become 0 here, not 1 as for colours. A name also used under "floats" or
    // "colors" ends up with the vector, since Set replaces the entry.
    if (auto f = j.find("vectors"); f != j.end() && f->is_object())
        for (const auto& [key, value] : f->items())
            m->SetVector(key, JsonVec4(value, glm::vec4(0.0f)));
    return m;
}

void Material::RegisterLoader() {
    Resources::RegisterLoader<Material>(
        {".mat"}, [](const std::filesystem::path& file) { return LoadJSON(file); });
}

}  // namespace engine
