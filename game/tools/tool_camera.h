#pragma once
// With the camera page in hand a touch on the customer changes nothing; the behaviour only
// keeps the photo camera from rendering until the photo sequence switches it on.
#include "game/tools/tool_implementation.h"

namespace salon {

class ToolCamera : public ToolImplementation {
  public:
    void Initialize() override;
};

}  // namespace salon
