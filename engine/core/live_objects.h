#pragma once
// How many game objects and components exist, for the diagnostics (the F3 overlay and the
// state dump). Kept up as they are made and freed, so reading costs no walk over the scenes.
// A component counts from the moment it is put on a game object until it is freed.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;

struct ComponentTypeCount {
    /// As the state dump names the type (ComponentRegistry::ReadableNameOf).
    std::string type;
    std::size_t count = 0;
    bool operator==(const ComponentTypeCount&) const = default;
};

class LiveObjects {
  public:
    static std::size_t gameObjects();
    static std::size_t components();
    /// The `limit` types with the most components alive, most first, equal counts by name;
    /// types with none alive are left out. Walks the types met so far (a few hundred at most).
    static std::vector<ComponentTypeCount> MostNumerousComponents(std::size_t limit);

  private:
    friend class Component;
    friend class GameObject;
    static void GameObjectMade();
    static void GameObjectFreed();
    /// The counter of the component's type, raised; the component lowers it when freed.
    static std::size_t* ComponentAttached(const Component& component);
    static void ComponentFreed(std::size_t* typeCount);
};

}  // namespace engine
