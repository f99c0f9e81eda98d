#pragma once
// Registered components with one field of each kind, for the scene-file, prefab, clone and
// dump tests.
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine::test {

/// A plain record in a list field, with a reference of its own.
struct Stop {
    std::string place;
    float seconds = 0.0f;
    Ref<GameObject> sign;
    void Reflect(Archive& a) {
        a.Field("place", place);
        a.Field("seconds", seconds);
        a.Field("sign", sign);
    }
};

/// Remembers what its fields held when Awake and OnEnable ran.
class Holder : public Component {
  public:
    int count = 0;
    float speed = 1.0f;
    std::string label;
    glm::vec3 offset{0.0f};
    Color32 tint{255, 255, 255, 255};
    Ref<GameObject> target;
    Ref<Transform> anchor;
    Ref<Holder> peer;
    std::vector<Ref<Transform>> bones;
    std::vector<Stop> stops;

    int countAtAwake = -1;
    bool targetAtAwake = false;
    bool awoken = false;
    bool awokenAtEnable = false;

    void Reflect(Archive& a) override {
        a.Field("count", count);
        a.Field("speed", speed);
        a.Field("label", label);
        a.Field("offset", offset);
        a.Field("tint", tint);
        a.Field("target", target);
        a.Field("anchor", anchor);
        a.Field("peer", peer);
        a.Field("bones", bones);
        a.Field("stops", stops);
    }

  protected:
    void Awake() override {
        countAtAwake = count;
        targetAtAwake = static_cast<bool>(target);
        awoken = true;
    }
    void OnEnable() override { awokenAtEnable = awoken; }
    bool wantsUpdates() const override { return false; }
};

/// Registered too, to tell component references apart by type; notes the frame of its Start.
class Marker : public Component {
  public:
    int value = 0;
    std::uint64_t startFrame = 0;
    void Reflect(Archive& a) override { a.Field("value", value); }

  protected:
    void Start() override { startFrame = Engine::Current().time().frameCount(); }
};

inline void RegisterTestComponents() {
    ComponentRegistry::Register<Holder>("Holder");
    ComponentRegistry::Register<Marker>("Marker");
}

}  // namespace engine::test
