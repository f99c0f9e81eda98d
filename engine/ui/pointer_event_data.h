#pragma once
// One finger as the event system sees it, handed to every pointer and drag handler.
#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine {

class GameObject;

struct PointerEventData {
    /// The finger index of the input.
    int pointerId = -1;
    /// Screen pixels, origin at the lower left.
    glm::vec2 position{0.0f};
    /// Movement since the previous event of this finger.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    /// The element the finger went down on (the receiver of pointer up and click).
    Ref<GameObject> pointerPress;
    /// The element that receives the drag events of this finger.
    Ref<GameObject> pointerDrag;
    /// The graphic's object under the finger at the last event.
    Ref<GameObject> pointerCurrentRaycast;
    bool dragging = false;
    /// A release over the pressed element still counts as a click.
    bool eligibleForClick = false;
    /// A potential-drag handler may clear this to start dragging on the first movement.
    bool useDragThreshold = true;
};

}  // namespace engine
