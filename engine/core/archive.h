#pragma once
// One visitor for reading and writing a component's fields: scene files, prefabs and the
// state dump all go through Component::Reflect(Archive&).
//
//   void Spinner::Reflect(Archive& a) { a.Field("speed", speed); a.Field("target", target); }
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;
class Component;

class Archive {
public:
    virtual ~Archive() = default;
    /// True while loading (fields receive values), false while saving or dumping.
    virtual bool isReading() const = 0;

    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, glm::vec2& value) = 0;
    virtual void Field(const char* name, glm::vec3& value) = 0;
    virtual void Field(const char* name, glm::vec4& value) = 0;
    virtual void Field(const char* name, glm::quat& value) = 0;
    virtual void Field(const char* name, Color& value) = 0;
    virtual void Field(const char* name, Color32& value) = 0;
    virtual void Field(const char* name, std::vector<std::string>& value) = 0;
    virtual void Field(const char* name, std::vector<float>& value) = 0;
    /// A reference to another object of the same file (or null).
    virtual void ObjectField(const char* name, Object*& value) = 0;

    template <typename E>
        requires std::is_enum_v<E>
    void Field(const char* name, E& value) {
        int v = static_cast<int>(value);
        Field(name, v);
        if (isReading()) value = static_cast<E>(v);
    }

    template <typename T>
    void Field(const char* name, Ref<T>& ref) {
        Object* raw = ref.get();
        ObjectField(name, raw);
        if (isReading()) ref = Ref<T>(dynamic_cast<T*>(raw));
    }
};

}  // namespace engine
