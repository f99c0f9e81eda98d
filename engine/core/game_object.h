#pragma once
// A named node of a scene: owns its Transform and components, knows its tag, layer and
// active state. Create with GameObject::Create; destroy with engine::Destroy.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
void DestroyImmediate(Object* object);

class GameObject final : public Object {
  public:
    /// New object at the root of the active scene, active, tag "Untagged", layer 0. Null (and
    /// an error) when no engine exists.
    static GameObject* Create(std::string name = "GameObject");
    /// The same, in the given scene.
    static GameObject* CreateIn(Scene& scene, std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// 0..31.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    /// Active and not waiting for a destroy, up the whole hierarchy: whether it still gets
    /// calls this frame.
    bool liveInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    /// Adds a component; Awake and (when active) OnEnable run before this returns. Null when
    /// one of them destroyed it at once (with its object, say).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        return static_cast<T*>(AttachComponent(std::move(owned), true));
    }
    /// Takes ownership of a component made elsewhere (scene loading). Without `awaken`,
    /// the caller runs Awaken() once the fields are filled in. Null as for AddComponent.
    Component* AttachComponent(std::unique_ptr<Component> component, bool awaken);
    /// Runs Awake / OnEnable of components that have not had them, here and below.
    void Awaken();

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
        return nullptr;
    }
    /// Components whose destroy was requested are no longer found, here and below.
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
        return out;
    }
    /// Depth-first, this object first. Inactive objects only with `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitDepthFirst(includeInactive, [&](GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitDepthFirst(includeInactive, [&](GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// First active object with that name in the loaded scenes (hierarchy order), or null.
    /// The finders find nothing when no engine exists.
    static GameObject* Find(std::string_view name);
    /// First active object with that tag, or null; all active objects with that tag.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// Depth-first below and including this object, parent before children, active or not.
    GameObject* FindChildNamed(std::string_view name);
    void FindChildrenWithTag(std::string_view tag, std::vector<GameObject*>& out);

    /// Calls `visit` depth-first from this object; stops when it returns false. Returns
    /// false when stopped.
    template <typename Visit>
    bool VisitDepthFirst(bool includeInactive, Visit&& visit) const {
        auto* self = const_cast<GameObject*>(this);
        if (!includeInactive && !self->activeInHierarchy()) return true;
        if (!visit(*self)) return false;
        for (Transform* child : transform_->children())
            if (!child->gameObject()->VisitDepthFirst(includeInactive, visit)) return false;
        return true;
    }

  private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    friend void DestroyImmediate(Object* object);
    GameObject(Scene& scene, std::string name);

    void PropagateActivation(bool becameActive);
    void DestroyNow();
    void DestroyChildrenNow();
    void RemoveComponentNow(Component* component);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    Scene* scene_;
    std::size_t sceneSlot_ = 0;  // index in the scene's object list
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

/// Destroys a game object (with its children) or a component at the end of this frame's
/// update phase; until then it gets no more Update, LateUpdate or OnGUI, its routines do not
/// resume, and GetComponent no longer finds it. Requests made after the Destroy phase take effect
/// in the next frame. Safe to call from anywhere, also twice. A Transform goes only with its
/// object. With no engine (no frame to wait for) it destroys at once.
void Destroy(Object* object);
/// Destroys at once; for tools and tests. The engine's own loops survive it from any
/// callback, but the calling component must touch no member afterwards when it destroyed
/// itself (a routine of it ends at its next wait).
void DestroyImmediate(Object* object);

}  // namespace engine
