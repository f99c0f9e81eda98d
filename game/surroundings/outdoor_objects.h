#pragma once
// The street outside the salon window: keeps up to maxNumberOfObjects cars and pedestrians
// passing between its two ends, at most one new one a frame, never two copies of one resource
// at once, and in each lane only one way at a time.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace salon {

class OutdoorObject;

class OutdoorObjects : public engine::Component {
  public:
    /// Most objects on the street at once.
    int maxNumberOfObjects = 0;
    /// The two ends of the street, in world space.
    glm::vec3 spawnPosition1{0.0f}, spawnPosition2{0.0f};
    /// Resource names under "OutdoorObjects/".
    std::vector<std::string> cars, pedestrians;
    /// The lanes: the non-empty ones of `cars` and `pedestrians`, in that order.
    std::vector<std::vector<std::string>> layers;
    /// The objects now on the street.
    std::vector<engine::Ref<OutdoorObject>> objects;

    void addObject();
    /// Adds one object when there is room for more.
    void addMaxNumberOfObjects();
    /// Takes the object off the street and destroys it.
    void removeObject(OutdoorObject* object);

    ENGINE_COMPONENT_NAME(OutdoorObjects)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    /// An object with that resource is on the street, or one in `lane` goes the other way.
    bool Blocked(const std::string& name, int lane, bool goingLeft) const;
};

}  // namespace salon
