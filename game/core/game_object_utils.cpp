/*
 * Forwards both searches to the starting object and accepts a null one: the tag search then leaves
 * the list as it was, and the name search returns null.
 */
#include "game/core/game_object_utils.h"

#include "engine/core/game_object.h"

namespace salon {

void GameObjectUtils::findChildrenWithTag(const std::string& name, engine::GameObject* current,
                                          std::vector<engine::GameObject*>& list) {
    if (current) current->FindChildrenWithTag(name, list);
}

engine::GameObject* GameObjectUtils::findChildNamed(const std::string& name,
                                                    engine::GameObject* current) {
    return current ? current->FindChildNamed(name) : nullptr;
}

}  // namespace salon
