#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { Clear(); }

std::size_t Scene::objectCount() const {
    return std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o != nullptr; });
}

void Scene::Clear() {
    // Roots first, each taking its children; copy because destroying edits the list.
    std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots) root->DestroyNow();
    objects_.clear();
    roots_.clear();
    behaviours_.clear();
    startQueue_.clear();
    needsCompaction_ = false;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->scene_ = this;
    objects_.push_back(std::move(object));
    return raw;
}

void Scene::AddRoot(GameObject* object) { roots_.push_back(object); }

void Scene::RemoveRoot(GameObject* object) { std::erase(roots_, object); }

void Scene::RegisterBehaviour(Component* component) { behaviours_.push_back(component); }

void Scene::QueueStart(Component* component) { startQueue_.push_back(component); }

void Scene::Forget(GameObject* object) {
    for (auto& o : objects_)
        if (o.get() == object) {
            o.release();  // the caller is deleting it
            needsCompaction_ = true;
            break;
        }
    RemoveRoot(object);
}

void Scene::Forget(Component* component) {
    for (auto& c : behaviours_)
        if (c == component) {
            c = nullptr;
            needsCompaction_ = true;
        }
    for (auto& c : startQueue_)
        if (c == component) c = nullptr;
}

void Scene::Compact() {
    if (!needsCompaction_) return;
    std::erase(objects_, nullptr);
    std::erase(behaviours_, nullptr);
    needsCompaction_ = false;
}

void Scene::MoveRootTo(GameObject* root, Scene& target) {
    if (root->scene_ == &target) return;
    RemoveRoot(root);
    target.AddRoot(root);
    root->VisitDepthFirst(true, [&](GameObject& go) {
        for (auto& o : objects_)
            if (o.get() == &go) {
                target.objects_.push_back(std::move(o));
                needsCompaction_ = true;
                break;
            }
        go.scene_ = &target;
        for (const auto& c : go.components()) {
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
