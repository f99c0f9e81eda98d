#pragma once
// A point of view: where the scene is seen from (the object's transform), how it is projected
// (perspective or orthographic) and onto what (the screen, or a render texture). Only the
// math lives here; the render module draws each enabled camera in `depth` order.
//
// Like OpenGL, a camera looks along its local -z with +y up: the salon camera sits at +z with
// no rotation and sees the plane z = 0. Screen points are pixels with the origin at the lower
// left; viewport points run from (0, 0) at the lower left to (1, 1) at the upper right. The z
// of a screen or viewport point is the distance in front of the camera along its view axis.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/physics/ray.h"

namespace engine {

class RenderTexture;

class Camera final : public Component {
  public:
    enum class ClearFlags { SolidColor = 0, Depth = 1, Nothing = 2 };

    /// Vertical field of view in degrees (perspective only).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    /// Half the visible height in world units (orthographic only).
    float orthographicSize = 5.0f;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    /// Draw order: lower depth draws first, so higher depth draws on top.
    float depth = 0.0f;
    /// Bit n set: objects on layer n are drawn. Default all layers.
    int cullingMask = ~0;
    /// Bit n set: what this camera draws of layer n comes from a picture (colour and depth)
    /// kept from an earlier frame, drawn again only when something in it changed: the
    /// camera's placement, projection or size, or an object's placement, mesh, bones or
    /// material, or an object appearing or going (LayerCache). For what stays still behind
    /// everything else, like the salon's walls. These layers draw before the camera's other
    /// ones, so keep transparent things that must blend over the rest off them. Only a
    /// camera that clears to a solid colour keeps a picture; others draw these layers as
    /// usual. Default none.
    int cachedLayers = 0;
    /// Keeps a picture of the whole frame and draws again only the rectangle around what
    /// changed since the last one: a draw that moved, changed, came or went (FrameCache).
    /// Costs a copy of the picture in each frame and out of what was drawn; pays where most
    /// of the frame stands still while a few things move. Only for a camera that clears to a
    /// solid colour. Default off.
    bool redrawOnlyChanges = false;
    /// Runs of small draws next to each other in the drawing order that look alike (one
    /// material, or equal materials) go to the GPU as one draw call, their meshes joined in
    /// world space (DrawBatches): a face of many small parts, a row of particle effects. Pays
    /// where draw calls cost (a software rasterizer, a phone's driver). Default off.
    bool joinSmallDraws = false;
    /// Normalized part of the target drawn into: x, y (lower left), width, height.
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    /// Drawn into this texture instead of the screen when set; its size is the target size.
    std::shared_ptr<RenderTexture> targetTexture;

    /// The first enabled camera on an active object tagged "MainCamera", or null. Looks
    /// through the cameras that were enabled, not the scene, unless several qualify.
    static Camera* main();
    /// Enabled cameras on active objects, lowest depth first (equal depths in hierarchy order).
    static std::vector<Camera*> allCameras();

    /// Asks for one render of this camera in this frame's render phase, even when the camera
    /// is disabled. The render module takes the request with ConsumeRenderRequest.
    void Render() { renderRequested_ = true; }
    bool renderRequested() const { return renderRequested_; }
    /// True once per Render() call; clears the request.
    bool ConsumeRenderRequest();

    /// Pixel size of what the camera draws into: the target texture, else the engine's screen.
    glm::ivec2 targetSize() const;
    /// `rect` in pixels of the target: x, y (lower left), width, height.
    glm::vec4 pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().z); }
    int pixelHeight() const { return static_cast<int>(pixelRect().w); }
    /// Width over height of the pixel rect (1 for an empty rect).
    float aspect() const;

    /// Camera space to clip space, OpenGL conventions (depth -1 at near, +1 at far).
    glm::mat4 projectionMatrix() const;
    /// World to camera space (the view matrix); the object's scale is ignored.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 cameraToWorldMatrix() const;
    /// Unit view direction in world space (the transform's -z).
    glm::vec3 forward() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

    /// The ray through a viewport / screen point (its z is ignored). It starts on the near
    /// plane; perspective rays fan out from the camera, orthographic rays run parallel to the
    /// view direction.
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    ENGINE_COMPONENT_NAME(Camera)
    void Reflect(Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }
    void OnEnable() override;

  private:
    /// Camera-space point under a viewport point at `distance` in front of the camera.
    glm::vec3 ViewportToCameraPoint(const glm::vec3& viewport) const;

    bool renderRequested_ = false;
};

}  // namespace engine
