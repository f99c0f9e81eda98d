#pragma once
// Depth-first searches below an object: each object before its children, children in index
// order, active or not.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace salon {

class GameObjectUtils {
  public:
    static void findChildrenWithTag(const std::string& name, engine::GameObject* current,
                                    std::vector<engine::GameObject*>& list);
    static engine::GameObject* findChildNamed(const std::string& name, engine::GameObject* current);
};

}  // namespace salon
