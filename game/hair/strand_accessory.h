#pragma once
// What a strand knows of a decoration that follows one of its ribbon points: which point,
// and how to let it fall when the part of the strand it sits on is cut or shaved off. The
// decoration itself lives with the accessories, which build on the hair.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace salon {

class Hair;

class StrandAccessory : public engine::Component {
  public:
    /// The strand followed; none while the item is dragged, installed elsewhere or falling.
    engine::Ref<Hair> hairObjectToFollow;
    /// The ribbon point followed, 2..N-1 once snapped.
    int pointIndex = 5;
    /// Follows hairObjectToFollow every frame.
    bool didSnap = false;
    /// Rides on a face, hat or neck target.
    bool isInstalled = false;

    /// Falls off the screen and is destroyed.
    virtual void DestroyAccessory() = 0;
};

}  // namespace salon
