#pragma once
// The authoring data every decoration under "Accessories/" carries: what it is, how large it
// may be made, and the soft shadow it stands over when it lies on the tools table.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace salon {

class AccessoryHolder : public engine::Component {
  public:
    /// The item's resource name under "Accessories/".
    std::string accessoryName;
    bool isHat = false;
    bool isGlasses = false;
    /// Width of the shadow under the item on the table; its depth is a fifth of that.
    float shadowScale = 1.0f;
    /// The shadow on the table, made by the table's decorations page; none elsewhere.
    engine::Ref<engine::GameObject> accessoryShadow;
    /// Uniform scale range; a new item waits in the box at the smallest.
    float maxAccessoryScale = 2.0f;
    float minAccessoryScale = 0.5f;

    /// Lays the shadow, opaque, on the table right under the item.
    void resetShadow();

    ENGINE_COMPONENT_NAME(AccessoryHolder)
    void Reflect(engine::Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }
};

}  // namespace salon
