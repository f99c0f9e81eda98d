/*
 * Keeps a line's positions and builds a ribbon mesh from them each time PrepareDraw runs. The
 * setters only store values; bounds and PrepareDraw read them afresh through WorldPosition, so an
 * edit or a moved transform needs no dirty flag. Reflect saves and restores the same state.
 */
#include "engine/render/line_renderer.h"

#include <string>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

void LineRenderer::Awake() {
    UseTransparentMaterialUnlessSet(*this);
}

// A negative count is taken as 0. Shrinking drops positions from the end, and the ones that remain
// keep their values.
void LineRenderer::SetVertexCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

bool LineRenderer::IndexOk(int index, const char* what) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::Warning(std::string("LineRenderer::") + what + " on " + name() + ": index " +
                 std::to_string(index) + " is outside 0.." + std::to_string(positionCount() - 1));
    return false;
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (IndexOk(index, "SetPosition")) positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return IndexOk(index, "GetPosition") ? positions_[static_cast<std::size_t>(index)]
                                         : glm::vec3(0.0f);
}

void LineRenderer::SetPositions(const std::vector<glm::vec3>& positions) {
    positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
}

void LineRenderer::SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
}

// Does not check the index, so callers must stay below positionCount().
glm::vec3 LineRenderer::WorldPosition(int index) const {
    const glm::vec3& p = positions_[static_cast<std::size_t>(index)];
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return {transform()->position(), glm::vec3(0.0f)};
    // Starting from the first position, not from a default box, keeps the world origin out of the
    // bounds.
    Bounds box{WorldPosition(0), glm::vec3(0.0f)};
    for (int i = 1; i < positionCount(); ++i) box.Encapsulate(WorldPosition(i));
    // The box so far encloses only the centre line. Half the larger width pads it on every axis,
    // whichever way the ribbon faces: widths 0.1 and 0.4 add 0.2 to each extent.
    box.extents += glm::vec3(std::max(startWidth, endWidth) * 0.5f);
    return box;
}

bool LineRenderer::PrepareDraw(const Camera& camera, RenderItem& item) {
    const int n = positionCount();
    ribbon_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Runs by index, not by distance: five positions get 0, 0.25, 0.5, 0.75 and 1 however
        // unevenly they are spaced. The test for n > 1 avoids dividing 0 by 0 for a single
        // position.
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        ribbon_[i] =
            RibbonPoint::Along(WorldPosition(i), t, startWidth, endWidth, startColor, endColor);
    }
    geometry_.BuildRibbon(ribbon_, Viewer::Of(camera));
    geometry_.CommitTo(item);
    return n >= 2;
}

void LineRenderer::Reflect(Archive& archive) {
    Renderer::Reflect(archive);
    archive.Field("startWidth", startWidth);
    archive.Field("endWidth", endWidth);
    archive.Field("startColor", startColor);
    archive.Field("endColor", endColor);
    archive.Field("useWorldSpace", useWorldSpace);
    std::vector<float> flat;
    flat.reserve(positions_.size() * 3);
    for (const glm::vec3& p : positions_) flat.insert(flat.end(), {p.x, p.y, p.z});
    // The list is filled before this call so that writing has something to store; when reading,
    // the positions are rebuilt from it afterwards.
    archive.Field("positions", flat);
    if (!archive.isReading()) return;
    positions_.clear();
    // Takes whole triples only: seven numbers give two positions and the last number is dropped.
    for (std::size_t i = 0; i + 2 < flat.size(); i += 3)
        positions_.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
}

}  // namespace engine
