#pragma once
// The shampoo: the finger leaves foam bubbles on the strands it touches, one per control
// point and at most four a strand; touching a point that already has one makes it bounce.
// Shaved strands take foam too. Water, the towel, the dryer and the shaver rinse it off.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/tools/tool_implementation.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace salon {

class Hair;

class ToolShampoo : public ToolImplementation {
  public:
    /// How near a control point (in 3D, in the strand's space) the finger must be.
    static constexpr float kReach = 0.15f;
    static constexpr int kMostBubbles = 4;
    /// shampooFactor of a foamed strand.
    static constexpr float kShampooed = 60.0f;

    std::vector<std::string> soundNames;

    void Initialize() override;
    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    /// Foams one strand; true when a bubble was added.
    bool Shampoo(glm::vec3 mousePosition, Hair* hair);

  private:
    /// The scene's holder of bubbles, found once (the search walks the whole scene).
    engine::GameObject* BubblesHolder();

    engine::Ref<engine::GameObject> _bubblesHolder;
};

}  // namespace salon
