#pragma once
// A tool used where it stands, without being picked from the table (its object also carries
// a Tool and a collider and is tagged "InteractiveTools").
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace salon {

class InteractiveTool : public engine::Component {
  public:
    static constexpr float kInactiveFade = 0.3f;

    /// Carries the two clips.
    engine::Ref<engine::GameObject> mainModel;
    std::string activeAnimationName;
    std::string inactiveAnimationName;

    /// A finger landed on the tool.
    void setActive();
    /// The touch on the customer ended.
    void setInactive();

    ENGINE_COMPONENT_NAME(InteractiveTool)
    void Reflect(engine::Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }
};

}  // namespace salon
