#pragma once
// The rainbow can: every pick turns its four strand colours one place along the strand (the
// middle's colour moves to the base, the tip's to the second middle, the base's to the tip),
// so picking it again paints a different gradient. The spray cloud keeps the can's colour.
#include "game/table/paint_bucket.h"

namespace salon {

class RainbowPaintBucket : public PaintBucket {
  public:
    void WillSelectColor() override;

    ENGINE_COMPONENT_NAME(RainbowPaintBucket)
};

}  // namespace salon
