#pragma once
// One visitor for reading and writing a component's fields: scene files, prefabs and the
// state dump all go through Component::Reflect(Archive&).
//
//   void Spinner::Reflect(Archive& a) { a.Field("speed", speed); a.Field("target", target); }
#include <cstddef>
#include <functional>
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
    /// A list of references (a skinned mesh's bones); entries that resolve to nothing are null.
    virtual void ObjectListField(const char* name, std::vector<Object*>& values) = 0;
    /// A list of `count` plain records: `resize` (reading only) sets the number found, then
    /// `record` reflects each one through the archive it is given. Field(name, records) below
    /// is the usual way in.
    virtual void RecordListField(
        const char* name, std::size_t count, const std::function<void(std::size_t count)>& resize,
        const std::function<void(std::size_t index, Archive&)>& record) = 0;

    template <typename E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& value) {
        int v = static_cast<int>(value);
        Field(name, v);
        if (isReading()) value = static_cast<E>(v);
    }

    /// A reference to a game object fills a component field with the object's first
    /// component of that type, so {"ref": 7} serves a Transform field.
    template <typename T>
    void Field(const char* name, Ref<T>& ref) {
        Object* raw = ref.get();
        ObjectField(name, raw);
        if (isReading()) ref = Ref<T>(As<T>(raw));
    }

    template <typename T>
    void Field(const char* name, std::vector<Ref<T>>& refs) {
        std::vector<Object*> raw;
        raw.reserve(refs.size());
        for (const Ref<T>& r : refs) raw.push_back(r.get());
        ObjectListField(name, raw);
        if (!isReading()) return;
        refs.clear();
        for (Object* o : raw) refs.emplace_back(As<T>(o));
    }

    /// A list of records, each a struct with its own `void Reflect(Archive&)`.
    template <typename R>
    requires requires(R r, Archive& a) { r.Reflect(a); }
    void Field(const char* name, std::vector<R>& records) {
        RecordListField(
            name, records.size(), [&](std::size_t count) { records.resize(count); },
            [&](std::size_t index, Archive& a) { records[index].Reflect(a); });
    }

  private:
    template <typename T>
    static T* As(Object* raw) {
        if (auto* t = dynamic_cast<T*>(raw)) return t;
        return dynamic_cast<T*>(
            FirstComponentWhere(raw, [](Object* c) { return dynamic_cast<T*>(c) != nullptr; }));
    }
    /// When `target` is a game object, its first component `accepts` takes; else null.
    static Object* FirstComponentWhere(Object* target, bool (*accepts)(Object*));
};

}  // namespace engine
