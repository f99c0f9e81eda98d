/*
 * Keeps a list of the page's cans and one selected can, and sends each selection through
 * HighlightBucket, whether it comes from a touch or from the page being shown. That method opens
 * the chosen can and closes the others.
 */
#include "game/table/tool_group_paint_buckets.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast_hit.h"
#include "game/table/paint_bucket.h"

namespace salon {

void ToolGroupPaintBuckets::Initialize() {
    // Start runs the layout too, so the page has its cans even if the table has not laid it out
    // yet; each run puts the selection back to the first can.
    LayOutPage();
}

void ToolGroupPaintBuckets::LayOutPage() {
    PlaceAndShowPage();
    // Layout can run more than once, and without this the cans would be listed twice.
    buckets.clear();
    for (PaintBucket* bucket : gameObject()->GetComponentsInChildren<PaintBucket>(true)) {
        buckets.emplace_back(bucket);
        bucket->gameObject()->SetActive(true);
    }
    selectedBucket = buckets.empty() ? nullptr : buckets.front();
}

engine::GameObject* ToolGroupPaintBuckets::ToolWithCollider(const engine::RaycastHit& hit) {
    for (const auto& bucket : buckets) {
        if (!bucket || bucket->GetComponent<engine::Collider>() != hit.collider) continue;
        HighlightBucket(bucket.get());
        return bucket->gameObject();
    }
    return nullptr;
}

void ToolGroupPaintBuckets::HighlightBucket(PaintBucket* bucket) {
    if (!bucket) {
        engine::Log::Error("Attempted to highlight a NULL paint bucket.");
        return;
    }
    // Runs even for a can that is already open, so touching a rainbow can again, or returning to
    // its page, turns its colours once more.
    bucket->SelectColor();
    selectedBucket = bucket;
    for (const auto& other : buckets)
        if (other && other.get() != bucket) other->DeselectColor();
}

void ToolGroupPaintBuckets::DidSelectGroup() {
    // On a page without cans this is null: HighlightBucket logs an error and the tool in hand
    // stays as it was.
    HighlightBucket(selectedBucket.get());
}

engine::GameObject* ToolGroupPaintBuckets::currentToolHolder() {
    return selectedBucket ? selectedBucket->gameObject() : nullptr;
}

void ToolGroupPaintBuckets::Reflect(engine::Archive& a) {
    ToolGroup::Reflect(a);
    a.Field("selectedBucket", selectedBucket);
}

}  // namespace salon
