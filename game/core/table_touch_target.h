#pragma once
// What the touch router asks of the tools table. The table answers shouldAcceptTouch with
// side effects: it starts its drag or picks up a tool, and says true when it takes the finger.
#include <glm/glm.hpp>

namespace salon {

class TableTouchTarget {
  public:
    virtual ~TableTouchTarget() = default;
    virtual bool shouldAcceptTouch(int fingerIndex, glm::vec2 fingerPos) = 0;
    virtual void onTouchMoved(int fingerIndex, glm::vec2 fingerPos) = 0;
    virtual void onTouchUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown) = 0;
};

}  // namespace salon
