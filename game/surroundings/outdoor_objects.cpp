/*
 * Keeps the street populated. Start builds the lanes from the name lists; each Update then drops
 * dead references, moves the objects, removes those that arrived and tries to add one. addObject
 * draws lane, name and end at random and gives up for this frame if the draw is blocked, so the
 * street fills over several frames.
 */
#include "game/surroundings/outdoor_objects.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/surroundings/outdoor_object.h"

namespace salon {

void OutdoorObjects::Start() {
    // Lane numbers depend on which lists are filled: without cars the pedestrians become lane 0.
    layers.clear();
    if (!cars.empty()) layers.push_back(cars);
    if (!pedestrians.empty()) layers.push_back(pedestrians);
    addMaxNumberOfObjects();
}

void OutdoorObjects::Update() {
    // Objects destroyed elsewhere leave null references; they must go first because the loop below
    // dereferences each entry.
    std::erase_if(objects, [](const engine::Ref<OutdoorObject>& o) { return !o; });
    // Arrivals are collected first, since removeObject erases from `objects` and would invalidate
    // the running loop.
    std::vector<OutdoorObject*> arrived;
    for (const engine::Ref<OutdoorObject>& object : objects) {
        object->Move();
        if (object->didReachDestination()) arrived.push_back(object.get());
    }
    for (OutdoorObject* object : arrived) removeObject(object);
    addMaxNumberOfObjects();
}

void OutdoorObjects::addMaxNumberOfObjects() {
    if (static_cast<int>(objects.size()) < maxNumberOfObjects) addObject();
}

// `goingLeft` is the direction that is refused in the lane, the opposite of the newcomer's own.
bool OutdoorObjects::Blocked(const std::string& name, int lane, bool goingLeft) const {
    return std::any_of(objects.begin(), objects.end(), [&](const engine::Ref<OutdoorObject>& o) {
        return o && (o->resourceName == name || (o->layer == lane && o->goingLeft == goingLeft));
    });
}

void OutdoorObjects::addObject() {
    if (layers.empty()) return;
    auto& random = engine::Random::Current();
    const int lane = random.Range(0, static_cast<int>(layers.size()));
    const std::vector<std::string>& names = layers[lane];
    if (names.empty()) return;
    const std::string& name = names[random.Range(0, static_cast<int>(names.size()))];
    // The second end lies at the larger x, so an object from there is not going left: a lane
    // carries its objects one way at a time.
    const bool fromSecondEnd = random.value() > 0.5f;
    if (Blocked(name, lane, fromSecondEnd)) return;

    const std::string path = "OutdoorObjects/" + name;
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) return;
    engine::GameObject* instance = engine::Instantiate(*prefab);
    if (!instance) return;
    auto* object = instance->GetComponent<OutdoorObject>();
    if (!object) {
        engine::Log::Warning("street object without OutdoorObject: " + path);
        // Without this the unusable instance would stay in the scene, outside `objects` and never
        // moved or removed.
        engine::DestroyImmediate(instance);
        return;
    }
    object->layer = lane;
    instance->transform()->SetPosition(fromSecondEnd ? spawnPosition2 : spawnPosition1);
    object->targetPosition = fromSecondEnd ? spawnPosition1 : spawnPosition2;
    instance->transform()->SetParent(transform(), true);
    // Must follow the position and the target, from which Initialize works out direction,
    // mirroring and depth.
    object->Initialize();
    object->resourceName = name;
    objects.emplace_back(object);
}

void OutdoorObjects::removeObject(OutdoorObject* object) {
    // Taken off the list at once, so the addMaxNumberOfObjects call in the same Update already
    // sees the free place.
    std::erase_if(objects, [object](const engine::Ref<OutdoorObject>& o) { return o == object; });
    engine::Destroy(object->gameObject());
}

void OutdoorObjects::Reflect(engine::Archive& a) {
    a.Field("maxNumberOfObjects", maxNumberOfObjects);
    a.Field("spawnPosition1", spawnPosition1);
    a.Field("spawnPosition2", spawnPosition2);
    a.Field("cars", cars);
    a.Field("pedestrians", pedestrians);
}

}  // namespace salon
