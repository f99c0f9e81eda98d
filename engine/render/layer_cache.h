#pragma once
// The pictures behind Camera::cachedLayers. For each camera with cached layers, the draws of
// those layers are made into the camera's target as usual and then copied out, colour and
// depth, into a framebuffer of the cache's own (the picture); on the frames after, one blit
// copies the picture back in instead. The picture is drawn again only when a hash of what it
// was drawn from changes: the camera's view, size and clear colour, and every draw's mesh
// version, placement, bones and material (DrawList::AddTo). Drawn in the target itself, the
// picture holds the very pixels a frame without the cache has, and its depth lets whatever
// the camera draws next go in front of it or behind it, as without the cache.
//
// The copies are blits (TargetPicture).
//
// Pictures of cameras that were not drawn in a frame are let go at its end (Prune). A target
// the picture cannot be copied into (a blit GL refuses) is logged once; that camera then
// draws its cached layers as usual.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/target_picture.h"

namespace engine {

class Camera;
class DrawList;
class RenderDevice;

class LayerCache {
  public:
    explicit LayerCache(RenderDevice& device);
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    /// Puts the picture of `draws` (the camera's cached layers) into the camera's target at
    /// `viewport` (in place of the clear), drawing it afresh when anything in it changed, and
    /// leaves the target bound. False when the picture cannot be used: the caller then clears
    /// and draws those layers itself.
    bool Draw(const Camera& camera, const glm::ivec4& viewport, DrawList& draws);
    /// Puts only `rect` (x, y, width, height within the viewport) of the picture in, which
    /// must be up to date: the caller knows from PictureHash that nothing in it changed.
    bool DrawPart(const Camera& camera, const glm::ivec4& viewport, const glm::ivec4& rect);
    /// Keeps the camera's picture through this frame's Prune without copying it in.
    void Keep(const Camera& camera);
    /// What the picture of `draws` seen by `camera` is drawn from.
    static std::uint64_t PictureHash(const Camera& camera, const glm::mat4& viewProjection,
                                     const glm::ivec4& viewport, const DrawList& draws);

    /// Frees the pictures of cameras not drawn since the last call.
    void Prune();
    /// Pictures held (tests).
    int size() const { return static_cast<int>(pictures_.size()); }

  private:
    struct Picture {
        std::uint64_t camera = 0;  // instance id
        TargetPicture copy;
        std::uint64_t hash = 0;
        bool drawn = false;
        bool refused = false;
        bool used = false;
    };

    Picture& Find(std::uint64_t camera);
    /// From the target into the picture (`out`) or back; false, refusing the picture, when GL
    /// refuses the first copy.
    bool Copy(Picture& p, const glm::ivec4& viewport, const glm::ivec4& rect, bool out);
    static void Release(Picture& p);

    RenderDevice& device_;
    bool openGLES_;
    std::vector<Picture> pictures_;
};

}  // namespace engine
