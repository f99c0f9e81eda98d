#pragma once
// A scene owns its game objects. The engine keeps the active scene and a persistent scene for
// objects that survive scene changes.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Component;

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// Root objects in creation (sibling) order.
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    std::size_t objectCount() const;

    /// Destroys every object now (scene unload).
    void Clear();

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;

    GameObject* Adopt(std::unique_ptr<GameObject> object);
    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);
    void RegisterBehaviour(Component* component);
    void QueueStart(Component* component);
    void Forget(GameObject* object);
    void Forget(Component* component);
    void Compact();
    /// Moves a root object and everything below it into `target`.
    void MoveRootTo(GameObject* root, Scene& target);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null = destroyed
    std::vector<GameObject*> roots_;
    std::vector<Component*> behaviours_;  // update order; null = destroyed
    std::vector<Component*> startQueue_;
    bool needsCompaction_ = false;
    bool clearing_ = false;  // every list is dropped at the end, so nothing is unlinked
};

}  // namespace engine
