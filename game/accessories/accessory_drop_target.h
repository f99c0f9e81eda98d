#pragma once
// What the decoration box and the table's decorations page ask of the customer when an item is
// let go: the character holder on "SetupScene" answers. Each returns true when it attached the
// item (to the face, hats or neck area, or to a strand), false when it lies over none of them.
namespace engine {
class GameObject;
}

namespace salon {

class AccessoryDropTarget {
  public:
    virtual ~AccessoryDropTarget() = default;
    virtual bool DropAccessory(engine::GameObject* accessory) = 0;
    virtual bool DropHat(engine::GameObject* hat) = 0;

    /// The one on "SetupScene", or null while there is none.
    static AccessoryDropTarget* InScene();
};

}  // namespace salon
