#pragma once
// Archive over nlohmann::json, for scene files, prefabs, clones and the state dump.
//
// Value forms: vec2/3/4 [x,y,z(,w)], quat [x,y,z,w], Color [r,g,b,a] floats, Color32 [r,g,b,a]
// ints 0..255, enums as ints, string and float lists as arrays. A field that is missing keeps
// the component's default; one of the wrong form keeps it too, with a warning. References are
// {"ref": <object id>} or {"ref": <object id>, "component": "TypeName"} (plus "index": n for
// the n-th component of that type); what the ids mean is up to the caller's resolver.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/archive.h"

namespace engine {

/// Reads fields out of one JSON object. References between objects can only be resolved once
/// every object exists, so reading is two passes over Reflect: Values, then References.
class JsonReadArchive final : public Archive {
  public:
    using Resolver = std::function<Object*(const nlohmann::json& reference, const char* field)>;

    /// Values pass: every field but object references. `context` names what is read in
    /// warnings ("Spinner on 'Wheel' in Scenes/Salon").
    JsonReadArchive(const nlohmann::json& fields, std::string context);
    /// References pass: only object references, through `resolve` (null stays null).
    JsonReadArchive(const nlohmann::json& fields, std::string context, Resolver resolve);

    bool isReading() const override { return true; }
    void Field(const char* name, bool& value) override;
    void Field(const char* name, int& value) override;
    void Field(const char* name, float& value) override;
    void Field(const char* name, std::string& value) override;
    void Field(const char* name, glm::vec2& value) override;
    void Field(const char* name, glm::vec3& value) override;
    void Field(const char* name, glm::vec4& value) override;
    void Field(const char* name, glm::quat& value) override;
    void Field(const char* name, Color& value) override;
    void Field(const char* name, Color32& value) override;
    void Field(const char* name, std::vector<std::string>& value) override;
    void Field(const char* name, std::vector<float>& value) override;
    void ObjectField(const char* name, Object*& value) override;
    void ObjectListField(const char* name, std::vector<Object*>& values) override;
    void RecordListField(const char* name, std::size_t count,
                         const std::function<void(std::size_t)>& resize,
                         const std::function<void(std::size_t, Archive&)>& record) override;
    using Archive::Field;

  private:
    template <typename T>
    void Read(const char* name, T& value);

    const nlohmann::json& fields_;
    std::string context_;
    Resolver resolve_;  // set only for the references pass
};

/// Writes fields into a JSON object.
class JsonWriteArchive final : public Archive {
  public:
    /// How a reference is written; null targets (and no referrer) are written as null.
    using Referrer = std::function<nlohmann::json(Object& target)>;

    explicit JsonWriteArchive(Referrer refer);

    /// The fields written so far (a JSON object).
    nlohmann::json& fields() { return fields_; }

    bool isReading() const override { return false; }
    void Field(const char* name, bool& value) override;
    void Field(const char* name, int& value) override;
    void Field(const char* name, float& value) override;
    void Field(const char* name, std::string& value) override;
    void Field(const char* name, glm::vec2& value) override;
    void Field(const char* name, glm::vec3& value) override;
    void Field(const char* name, glm::vec4& value) override;
    void Field(const char* name, glm::quat& value) override;
    void Field(const char* name, Color& value) override;
    void Field(const char* name, Color32& value) override;
    void Field(const char* name, std::vector<std::string>& value) override;
    void Field(const char* name, std::vector<float>& value) override;
    void ObjectField(const char* name, Object*& value) override;
    void ObjectListField(const char* name, std::vector<Object*>& values) override;
    void RecordListField(const char* name, std::size_t count,
                         const std::function<void(std::size_t)>& resize,
                         const std::function<void(std::size_t, Archive&)>& record) override;
    using Archive::Field;

  private:
    nlohmann::json Refer(Object* target) const;

    nlohmann::json fields_ = nlohmann::json::object();
    Referrer refer_;
};

/// The float as JSON with its shortest exact decimal form (0.1f is written 0.1, not
/// 0.100000001490116), so files stay readable and read back to the same float.
nlohmann::json JsonFloat(float value);

}  // namespace engine
