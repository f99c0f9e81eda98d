/*
 * Finds a game object's first component that passes a test, skipping those due for destruction;
 * any other target gives null.
 */
#include "engine/core/archive.h"

#include "engine/core/game_object.h"

namespace engine {

Object* Archive::FirstComponentWhere(Object* target, bool (*accepts)(Object*)) {
    auto* go = dynamic_cast<GameObject*>(target);
    if (!go) return nullptr;
    for (const auto& c : go->components())
        if (!c->destroyRequested() && accepts(c.get())) return c.get();
    return nullptr;
}

}  // namespace engine
