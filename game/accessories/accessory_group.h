#pragma once
// One slot of the decoration box: it shows one item at a time and cycles through its names.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Archive;
}

namespace salon {

struct AccessoryGroup {
    /// Item names under "Accessories/", in the order they appear.
    std::vector<std::string> accessories;
    /// The slot: new items are made its children.
    engine::Ref<engine::GameObject> spawnGameObject;
    /// The item waiting in the slot; none while it is empty.
    engine::Ref<engine::GameObject> currentGameObject;
    /// The next name to use.
    int accessoryIndex = 0;

    void Reflect(engine::Archive& archive);
};

}  // namespace salon
