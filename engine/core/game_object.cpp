#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/live_objects.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {
namespace {
/// First object in the loaded scenes, hierarchy order, active only, that `match` accepts.
template <typename Match>
GameObject* FindFirstActive(Match&& match) {
    GameObject* found = nullptr;
    if (!Engine::HasCurrent()) return found;
    Engine::Current().scenes().ForEachScene([&](Scene& scene) {
        for (GameObject* root : scene.rootObjects()) {
            if (found) return;
            root->VisitDepthFirst(false, [&](GameObject& go) {
                if (match(go)) found = &go;
                return found == nullptr;
            });
        }
    });
    return found;
}
}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {
    LiveObjects::GameObjectMade();
}

GameObject::~GameObject() {
    LiveObjects::GameObjectFreed();
}

GameObject* GameObject::Create(std::string name) {
    if (!Engine::HasCurrent()) {
        Log::Error("no engine to create " + name + " in");
        return nullptr;
    }
    return CreateIn(Engine::Current().scenes().activeScene(), std::move(name));
}

GameObject* GameObject::CreateIn(Scene& scene, std::string name) {
    GameObject* go =
        scene.Adopt(std::unique_ptr<GameObject>(new GameObject(scene, std::move(name))));
    scene.AddRoot(go);
    auto transform = std::make_unique<Transform>();
    go->transform_ = transform.get();
    go->AttachComponent(std::move(transform), true);
    return go;
}

void GameObject::SetLayer(int layer) {
    layer_ = std::clamp(layer, 0, 31);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

bool GameObject::liveInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!go->activeSelf_ || go->destroyRequested()) return false;
    }
    return true;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, bool awaken) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (!raw->typeCount_) raw->typeCount_ = LiveObjects::ComponentAttached(*raw);
    components_.push_back(std::move(component));
    // Added from an OnDestroy of this object: it only goes down with it.
    if (destroying_) return raw;
    if (raw->wantsUpdates()) scene_->RegisterBehaviour(raw);
    if (awaken && activeInHierarchy()) {
        // Awake or OnEnable may destroy the component or this object at once.
        Ref<Component> alive(raw);
        raw->RunAwake();
        if (alive && raw->enabled_ && !raw->destroyRequested()) raw->RunEnable();
        if (!alive) return nullptr;
    }
    return raw;
}

void GameObject::Awaken() {
    if (!activeInHierarchy()) return;
    // Awake of all first, then OnEnable, so references between siblings are usable. Through
    // handles: an Awake may destroy objects of the tree (a duplicate singleton, say).
    std::vector<Ref<GameObject>> order;
    VisitDepthFirst(false, [&](GameObject& go) {
        order.emplace_back(&go);
        return true;
    });
    for (const Ref<GameObject>& ref : order)
        for (std::size_t i = 0; ref && i < ref->components_.size(); ++i)
            ref->components_[i]->RunAwake();
    for (const Ref<GameObject>& ref : order)
        for (std::size_t i = 0; ref && i < ref->components_.size(); ++i) {
            Component* c = ref->components_[i].get();
            if (c->enabled_ && c->awoken_ && ref->activeInHierarchy()) c->RunEnable();
        }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    bool isActive = activeInHierarchy();
    if (wasActive != isActive) PropagateActivation(isActive);
}

void GameObject::PropagateActivation(bool becameActive) {
    // Index loop: an OnEnable may add components, which then are already awake and enabled.
    // Through handles: any of these calls may destroy this object or a child at once.
    Ref<GameObject> self(this);
    for (std::size_t i = 0; self && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (becameActive) {
            Ref<Component> alive(c);
            c->RunAwake();
            if (alive && c->enabled_) c->RunEnable();
        } else {
            c->RunDisable();
        }
    }
    if (!self) return;
    std::vector<Ref<GameObject>> children;
    for (Transform* child : transform_->children()) children.emplace_back(child->gameObject());
    // Children whose own flag is off stay inactive either way.
    for (const Ref<GameObject>& child : children)
        if (GameObject* go = child.get();
            self && go && go->activeSelf_ && go->transform_->parent_ == transform_)
            go->PropagateActivation(becameActive);
}

GameObject* GameObject::Find(std::string_view name) {
    return FindFirstActive([name](const GameObject& go) { return go.name_ == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindFirstActive([tag](const GameObject& go) { return go.tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    if (!Engine::HasCurrent()) return out;
    Engine::Current().scenes().ForEachScene([&](Scene& scene) {
        for (GameObject* root : scene.rootObjects())
            root->VisitDepthFirst(false, [&](GameObject& go) {
                if (go.tag_ == tag) out.push_back(&go);
                return true;
            });
    });
    return out;
}

GameObject* GameObject::FindChildNamed(std::string_view name) {
    GameObject* found = nullptr;
    VisitDepthFirst(true, [&](GameObject& go) {
        if (go.name_ == name) found = &go;
        return found == nullptr;
    });
    return found;
}

void GameObject::FindChildrenWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    VisitDepthFirst(true, [&](GameObject& go) {
        if (go.tag_ == tag) out.push_back(&go);
        return true;
    });
}

void GameObject::RemoveComponentNow(Component* component) {
    if (destroying_) return;  // goes with the object
    if (component == transform_) {
        Log::Warning("a Transform cannot be destroyed alone; destroy its game object: " + name_);
        return;
    }
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    // OnDisable or OnDestroy may destroy the component or this object at once.
    Ref<Component> alive(component);
    component->RunDisable();
    if (alive) component->RunDestroy();
    if (!alive) return;
    component->StopAllRoutines();
    scene_->Forget(component);
    // Re-find: OnDestroy may have added components.
    it = std::find_if(components_.begin(), components_.end(),
                      [&](const auto& c) { return c.get() == component; });
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    owned->liveness()->object = nullptr;
}

void GameObject::DestroyChildrenNow() {
    // Through handles, and until none is left: an OnDestroy below may destroy or reparent
    // siblings, or parent a new child here.
    for (;;) {
        std::vector<Ref<GameObject>> children;
        for (Transform* child : transform_->children())
            if (!child->gameObject()->destroying_) children.emplace_back(child->gameObject());
        if (children.empty()) break;
        for (const Ref<GameObject>& child : children)
            if (GameObject* go = child.get(); go && go->transform_->parent() == transform_)
                go->DestroyNow();
    }
    // What is left is being destroyed further up the stack; it must not come back here.
    for (Transform* child : transform_->children_) {
        child->Changed();
        child->parent_ = nullptr;
    }
    transform_->children_.clear();
}

void GameObject::DestroyNow() {
    if (destroying_) return;
    destroying_ = true;
    MarkDestroyRequested();
    if (activeInHierarchy())
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RunDisable();
    DestroyChildrenNow();
    // Index loop: an OnDestroy may add components, which go with the object too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c != transform_) c->RunDestroy();
        c->StopAllRoutines();
        scene_->Forget(c);
        c->liveness()->object = nullptr;
    }
    if (Transform* parent = transform_->parent()) parent->DetachChild(transform_);
    liveness()->object = nullptr;
    scene_->Forget(this);
    components_.clear();
    delete this;
}

void Destroy(Object* object) {
    if (!object) return;
    if (Engine::HasCurrent())
        Engine::Current().RequestDestroy(object);
    else
        DestroyImmediate(object);  // no frame runs that it could wait for
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        go->DestroyNow();
    else if (auto* c = dynamic_cast<Component*>(object))
        c->gameObject()->RemoveComponentNow(c);
}

}  // namespace engine
