#pragma once
// The draws of one camera in the order they reach the GPU: by render queue (opaque 2000,
// cut-out 2450, transparent 3000, ...), then by the renderer's sortingOrder; within that,
// queues below 3000 keep the scene order (coplanar opaque things stay predictable) and queues
// from 3000 on go back to front by the distance of their bounds' centre along the view.
// The storage is kept between frames, so a steady scene sorts without allocating. For a camera
// that joins small draws (Camera::joinSmallDraws), runs of small draws that look alike go to
// the GPU as one (DrawBatches).
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/content_hash.h"
#include "engine/render/draw_batches.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera;
class Material;
class RenderDevice;

class DrawList {
  public:
    /// One entry per (renderer, material) that `camera` sees on a layer of `layers` (a bit
    /// mask); replaces what was there.
    void Build(const Camera& camera, const std::vector<Renderer*>& renderers, int layers = ~0);
    /// Sends the draws to `device` (its target and view-projection already set); with `only`,
    /// just the draws it marks. Consecutive ones that DrawBatches can join are one draw call
    /// when the camera joins small draws.
    void Submit(RenderDevice& device, const std::vector<bool>* only = nullptr);
    std::size_t size() const { return entries_.size(); }
    /// Every draw tests depth (no draw of a shader with zTest off).
    bool AllTestDepth() const;
    /// Adds to `hash` everything the picture of these draws depends on, in drawing order:
    /// meshes with their versions, placements, bones and materials.
    void AddTo(ContentHash& hash) const;

    /// Who makes draw i: the same renderer and material slot on two frames is the same draw.
    struct Key {
        const Renderer* renderer;
        int slot;
        bool operator==(const Key&) const = default;
    };
    Key KeyOf(std::size_t i) const { return {entries_[i].renderer, entries_[i].slot}; }
    /// AddTo of draw i alone.
    std::uint64_t HashOf(std::size_t i) const;
    /// The pixels of `viewport` (x, y, width, height) draw i can touch through
    /// `viewProjection`, as x, y, width, height within the viewport: the box of its vertices
    /// on screen and a pixel more each way; the whole viewport when a vertex lies at or behind
    /// the eye; empty (zero width) when all of it is off the viewport.
    glm::ivec4 ScreenRectOf(std::size_t i, const glm::mat4& viewProjection,
                            const glm::ivec4& viewport) const;

    /// Draw i as its parts: vertices joined by triangles, in the order of their first vertex
    /// (a strand of the hair, a particle's quad). Per part a hash of its vertices' attributes
    /// and bone matrices, and the pixels they can touch (as ScreenRectOf). Empty when a
    /// triangle refers to a missing vertex.
    struct Parts {
        std::vector<std::uint64_t> hashes;
        std::vector<glm::ivec4> rects;
    };
    void PartsOf(std::size_t i, const glm::mat4& viewProjection, const glm::ivec4& viewport,
                 Parts& parts) const;
    /// HashOf without what the parts hold: with equal shells, two frames of a draw differ
    /// only inside the parts whose hashes differ, if they have as many.
    std::uint64_t ShellHashOf(std::size_t i) const;

  private:
    struct Entry {
        RenderItem item;
        const Renderer* renderer;
        int slot;  // of the material in the renderer's list
        const Material* material;
        int queue;
        int sortingOrder;
        float distance;          // along the view direction, for back-to-front queues
        std::uint32_t sequence;  // scene order, breaks every tie
    };

    static void AddEntry(ContentHash& hash, const Entry& e);

    std::vector<Entry> entries_;
    DrawBatches batches_;
    bool join_ = false;                   // the camera's joinSmallDraws
    std::vector<const RenderItem*> run_;  // Submit's run of joinable draws
    // PartsOf's working arrays, kept so that measuring allocates nothing frame after frame.
    struct PartScratch {
        std::vector<int> root, partOf;
        std::vector<ContentHash> hashes;
        std::vector<glm::vec2> lo, hi;
        std::vector<bool> behind;
        std::vector<std::size_t> lastBone;
    };
    mutable PartScratch scratch_;
};

}  // namespace engine
