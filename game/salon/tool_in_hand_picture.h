#pragma once
// A light picture of the tool in hand beside the finger while the finger works on the
// customer: a small, see-through copy of the tool's model from the table, close to the camera,
// off the fingertip on the side away from the face ("FaceCollider") and never over it, so the
// strands under the finger and the customer's eyes stay in sight. Not for the shower, whose
// head follows the finger itself, nor for a tool the table does not hold. Touch rays pass
// through it.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/active_tool.h"

namespace engine {
class Collider;
class GameObject;
class Material;
}  // namespace engine

namespace salon {

class TouchHandler;

class ToolInHandPicture : public engine::Component {
  public:
    /// Distance in front of the camera, world units: nearer than the customer and the table.
    static constexpr float kDepth = 0.6f;
    /// The picture's size and its offset from the fingertip, as shares of the screen height;
    /// the offset turns away from the face, and only its length counts then.
    static constexpr float kSize = 0.11f;
    static constexpr glm::vec2 kOffset{0.075f, -0.085f};
    /// How much of the picture shows through.
    static constexpr float kOpacity = 0.55f;
    /// A playful tilt, degrees about the view axis.
    static constexpr float kTilt = -18.0f;

    /// The picture shown now, null while none is.
    engine::Ref<engine::GameObject> picture;
    /// The tool it shows.
    ActiveTool shownTool = kNoTool;

    ENGINE_COMPONENT_NAME(ToolInHandPicture)
    void Reflect(engine::Archive& archive) override;

  protected:
    /// After the router and the holder have handled the frame's finger.
    void LateUpdate() override;

  private:
    /// The finger the customer has now, or -1.
    int WorkingFinger();
    void Show(ActiveTool tool);
    void Place(int finger);
    /// "FaceCollider", which the picture keeps off; looked for while it is missing.
    engine::Collider* Face();

    engine::Ref<TouchHandler> _router;
    engine::Ref<engine::Collider> _face;
    std::shared_ptr<engine::Material> _seeThrough;
};

}  // namespace salon
