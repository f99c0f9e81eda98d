#pragma once
// The draws of one camera in the order they reach the GPU: by render queue (opaque 2000,
// cut-out 2450, transparent 3000, ...), then by the renderer's sortingOrder; within that,
// queues below 3000 keep the scene order (coplanar opaque things stay predictable) and queues
// from 3000 on go back to front by the distance of their bounds' centre along the view.
// The storage is kept between frames, so a steady scene sorts without allocating.
#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class Camera;
class ContentHash;
class Material;
class RenderDevice;

class DrawList {
  public:
    /// One entry per (renderer, material) that `camera` sees on a layer of `layers` (a bit
    /// mask); replaces what was there.
    void Build(const Camera& camera, const std::vector<Renderer*>& renderers, int layers = ~0);
    /// Sends the draws to `device` (its target and view-projection already set).
    void Submit(RenderDevice& device) const;
    std::size_t size() const { return entries_.size(); }
    /// Adds to `hash` everything the picture of these draws depends on, in drawing order:
    /// meshes with their versions, placements, bones and materials.
    void AddTo(ContentHash& hash) const;

  private:
    struct Entry {
        RenderItem item;
        const Material* material;
        int queue;
        int sortingOrder;
        float distance;          // along the view direction, for back-to-front queues
        std::uint32_t sequence;  // scene order, breaks every tie
    };

    std::vector<Entry> entries_;
};

}  // namespace engine
