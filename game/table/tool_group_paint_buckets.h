#pragma once
// The paint page: keeps one of its colour cans open. Showing the page again picks the can
// that was open there.
#include <vector>

#include "engine/core/object.h"
#include "game/table/tool_group.h"

namespace salon {

class PaintBucket;

class ToolGroupPaintBuckets : public ToolGroup {
  public:
    engine::Ref<PaintBucket> selectedBucket;
    /// Every PaintBucket below the page in scene order, active or not; rebuilt at each layout.
    std::vector<engine::Ref<PaintBucket>> buckets;

    /// Picks `bucket` (its colours, the spray in hand, its cap open) and closes every other.
    void HighlightBucket(PaintBucket* bucket);

    void Initialize() override;
    engine::GameObject* ToolWithCollider(const engine::RaycastHit& hit) override;
    void DidSelectGroup() override;
    engine::GameObject* currentToolHolder() override;
    /// Also makes the first can the picked one.
    void LayOutPage() override;

    ENGINE_COMPONENT_NAME(ToolGroupPaintBuckets)
    void Reflect(engine::Archive& archive) override;
};

}  // namespace salon
