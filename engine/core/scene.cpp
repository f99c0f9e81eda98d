/*
 * Keeps the objects of one scene alive and in order. Adopt gives a new object a slot in the owning
 * list, and the index stored on the object lets Forget and MoveRootTo reach that slot without a
 * search. Destroyed or moved entries turn null at once and stay as gaps until Compact closes them,
 * so the stored indices hold in between. The root, behaviour and start lists are plain pointers
 * that own nothing.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/game_object.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    Clear();
}

std::size_t Scene::objectCount() const {
    return std::count_if(objects_.begin(), objects_.end(),
                         [](const auto& o) { return o != nullptr; });
}

void Scene::Clear() {
    clearing_ = true;
    // Through handles and until no root is left: an OnDestroy may destroy other roots or
    // create new objects here.
    while (!roots_.empty()) {
        std::vector<Ref<GameObject>> roots(roots_.begin(), roots_.end());
        // Emptied before the first DestroyNow, so whatever stands in roots_ after this round was
        // created by an OnDestroy and gets a round of its own.
        roots_.clear();
        for (const Ref<GameObject>& root : roots)
            if (GameObject* go = root.get()) go->DestroyNow();
    }
    objects_.clear();
    behaviours_.clear();
    startQueue_.clear();
    needsCompaction_ = false;
    clearing_ = false;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->scene_ = this;
    raw->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
    return raw;
}

void Scene::AddRoot(GameObject* object) {
    roots_.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) {
    std::erase(roots_, object);
}

void Scene::RegisterBehaviour(Component* component) {
    behaviours_.push_back(component);
}

void Scene::QueueStart(Component* component) {
    startQueue_.push_back(component);
}

void Scene::Forget(GameObject* object) {
    assert(objects_[object->sceneSlot_].get() == object);
    objects_[object->sceneSlot_].release();  // the caller is deleting it
    needsCompaction_ = true;
    // The object's transform must still exist here, as its parent decides whether there is a root
    // entry to remove.
    if (!object->transform()->parent()) RemoveRoot(object);
}

void Scene::Forget(Component* component) {
    if (clearing_) return;
    if (component->wantsUpdates())
        for (auto& c : behaviours_)
            if (c == component) {
                c = nullptr;
                needsCompaction_ = true;
            }
    // Compact does not touch startQueue_, so a null left here stays in the queue and its reader
    // has to step over it.
    if (component->startQueued_)
        for (auto& c : startQueue_)
            if (c == component) c = nullptr;
}

void Scene::Compact() {
    if (!needsCompaction_) return;
    std::erase(objects_, nullptr);
    // Closing gaps shifts the later objects: with slots 0, 1, 2 and 1 destroyed, the object from
    // slot 2 now sits in 1 and must be told so.
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
    std::erase(behaviours_, nullptr);
    needsCompaction_ = false;
}

// Call this on the scene that holds `root`: the slot indices are looked up in this scene's
// objects_.
void Scene::MoveRootTo(GameObject* root, Scene& target) {
    if (root->scene_ == &target) return;
    RemoveRoot(root);
    target.AddRoot(root);
    root->VisitDepthFirst(true, [&](GameObject& go) {
        std::unique_ptr<GameObject>& slot = objects_[go.sceneSlot_];
        go.sceneSlot_ = target.objects_.size();
        target.objects_.push_back(std::move(slot));
        needsCompaction_ = true;
        go.scene_ = &target;
        for (const auto& c : go.components()) {
            // Entries are nulled here and appended there, so a component still waiting for its
            // start keeps waiting in the target, and moved behaviours line up behind those already
            // there.
            for (auto& b : behaviours_)
                if (b == c.get()) {
                    b = nullptr;
                    target.behaviours_.push_back(c.get());
                }
            for (auto& s : startQueue_)
                if (s == c.get()) {
                    s = nullptr;
                    target.startQueue_.push_back(c.get());
                }
        }
        return true;
    });
}

}  // namespace engine
