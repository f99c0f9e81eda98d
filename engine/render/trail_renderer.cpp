/*
 * Records where an object has been and draws it as a ribbon built for the viewing camera.
 * LateUpdate drops points that are too old and then may add the current position. PrepareDraw only
 * reads that list and puts the object's present position at its end, so drawing for several
 * cameras does not change the trail.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace engine {

void TrailRenderer::Awake() {
    UseTransparentMaterialUnlessSet(*this);
    // Room for a trail of a second at 60 frames, so a growing trail does not grow arrays.
    constexpr int kTypicalPoints = 64;
    points_.reserve(kTypicalPoints);
    // One more than the points, for the head that PrepareDraw may add.
    ribbon_.reserve(kTypicalPoints + 1);
    geometry_.Reserve((kTypicalPoints + 1) * 2);
}

double TrailRenderer::Now() const {
    return Engine::Current().time().time();
}

// The array keeps its capacity, so the next trail grows without allocating.
void TrailRenderer::Clear() {
    points_.clear();
}

// An index out of range gives the origin; AgeOf gives 0 for one.
glm::vec3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)].position
                                                 : glm::vec3(0.0f);
}

float TrailRenderer::AgeOf(int index) const {
    // Subtracted as doubles and only then narrowed, so ages stay fine-grained after hours of
    // running.
    return index >= 0 && index < positionCount()
               ? static_cast<float>(Now() - points_[static_cast<std::size_t>(index)].born)
               : 0.0f;
}

// Points are appended in order of time, so all before the first live one have expired. A point
// aged exactly `time` goes too, and with none alive the whole list is erased.
void TrailRenderer::DropExpired(double now) {
    const auto alive = std::find_if(points_.begin(), points_.end(),
                                    [&](const Point& p) { return now - p.born < time; });
    points_.erase(points_.begin(), alive);
}

void TrailRenderer::LateUpdate() {
    const double now = Now();
    DropExpired(now);
    // Checked after the expiry, so a trail that has stopped emitting still shrinks.
    if (!emitting) return;
    const glm::vec3 here = transform()->position();
    // At the default 0.05, an object moving 0.03 a frame in a straight line adds a point every
    // second frame, at 0.06.
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
    Bounds box{transform()->position(), glm::vec3(0.0f)};
    for (const Point& p : points_) box.Encapsulate(p.position);
    // The ribbon reaches sideways from its points, so the box grows by half the larger width.
    box.extents += glm::vec3(std::max(startWidth, endWidth) * 0.5f);
    return box;
}

bool TrailRenderer::PrepareDraw(const Camera& camera, RenderItem& item) {
    const double now = Now();
    const glm::vec3 head = transform()->position();
    // An object resting on its last point adds no head, which would make a segment of zero length.
    const bool headIsNew = points_.empty() || points_.back().position != head;
    const std::size_t count = points_.size() + (headIsNew ? 1 : 0);
    ribbon_.resize(count);
    auto pointAt = [&](std::size_t i, const glm::vec3& position, float age) {
        // Age 0.25 of a 0.5 second life gives t = 0.5. A `time` of 0 goes straight to the end
        // values instead of dividing by it.
        const float t = time > 0.0f ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f;
        ribbon_[i] = RibbonPoint::Along(position, t, startWidth, endWidth, startColor, endColor);
    };
    for (std::size_t i = 0; i < points_.size(); ++i)
        pointAt(i, points_[i].position, static_cast<float>(now - points_[i].born));
    if (headIsNew) pointAt(count - 1, head, 0.0f);
    geometry_.BuildRibbon(ribbon_, Viewer::Of(camera));
    geometry_.CommitTo(item);
    // A single point makes no segment.
    return count >= 2;
}

void TrailRenderer::Reflect(Archive& archive) {
    Renderer::Reflect(archive);
    archive.Field("time", time);
    archive.Field("startWidth", startWidth);
    archive.Field("endWidth", endWidth);
    archive.Field("startColor", startColor);
    archive.Field("endColor", endColor);
    archive.Field("minVertexDistance", minVertexDistance);
    archive.Field("emitting", emitting);
}

}  // namespace engine
