#pragma once
// A tool's object on the table: a model that pops up when the child picks the tool and sinks
// back when another is picked. Starts in the put-back pose.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/active_tool.h"

namespace engine {
class GameObject;
}

namespace salon {

class Tool : public engine::Component {
  public:
    static constexpr float kSelectionFade = 0.2f;

    ActiveTool toolId = kNoTool;
    /// The visible model; carries the custom clips.
    engine::Ref<engine::GameObject> mainModel;
    /// Parent of the model; carries "ToolSelectionActive" and "ToolSelectionInactive".
    engine::Ref<engine::GameObject> modelHolder;
    /// Extra clips on mainModel; empty = none. The idle clip follows the active one.
    std::string customAnimationActive;
    std::string customAnimationInactive;
    std::string customAnimationIdle;
    /// Touching the tool on the table hands the finger straight to the customer.
    bool InstantOn = false;
    /// The two selection clips on modelHolder are not played (the custom ones still are).
    bool skipActiveAndInactiveAnimations = false;
    /// Shown as picked; changes only through the two operations below.
    bool isActive = false;
    /// The table hides its selected-tool marker while this tool is selected.
    bool hideToolMarker = false;

    /// Shows the tool as picked; nothing when it already is.
    void playActiveAnimation();
    /// Shows the tool as put back; nothing when it already is.
    void playInactiveAnimation();

    ENGINE_COMPONENT_NAME(Tool)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;

  private:
    void PlaySelection(const char* clip, const std::string& custom);
};

}  // namespace salon
