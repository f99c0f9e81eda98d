#pragma once
// The render module: draws the frame. Added to the engine once, after the GL context exists:
//
//   engine.AddModule(std::make_unique<RenderModule>(gl.get()));   // gl null: headless
//
// Each frame, in the engine's phases:
//   AfterPhase(Render)      every camera that is enabled on an active object, plus every
//                           camera asked for with Camera::Render() (enabled or not; once per
//                           request), lowest depth first, each into its target texture or the
//                           back buffer, its cached layers first from their picture
//                           (LayerCache), and with redrawOnlyChanges only what changed since
//                           its last frame (FrameCache); then OnPostRender, once a frame, of
//                           every enabled component (a camera's own components among them).
//   AfterPhase(EndOfFrame)  the screen overlays queued during the frame (DrawScreenOverlay),
//                           in call order, over everything; then unused GPU copies are freed.
// Presenting (swapping the back buffer) is the platform's job, after Engine::Step.
//
// Other modules draw over the cameras through their slot (frame_phase.h): the Cameras slot
// comes before Canvases, so the UI module's AfterPhase(Render) runs once the cameras have
// drawn, and Dear ImGui draws in the GUI phase after that, whatever order they were added
// in. A module that draws with GL leaves state behind; this module resets what it relies on
// before each of its passes.
//
// The last frame's statistics (draw calls, triangles, texture binds, uploads) are kept for
// the frame-time overlay and written into the state dump under "render".
//
// Headless (no GL context): nothing is drawn, but cameras still take their render requests
// and OnPostRender still runs, so game code that waits for a render goes on in tests.
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/frame_phase.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_stats.h"

namespace engine {

class Camera;
class FrameCache;
class GameObject;
class GlContext;
class LayerCache;
class Material;
class Mesh;
class RenderDevice;
class RenderTexture;

/// One full-screen quad queued for the end of a frame.
struct ScreenOverlay {
    Color color;
    std::shared_ptr<const Material> material;  // null: flat colour
};

class RenderModule final : public EngineModule {
  public:
    /// `gl` must be current; null makes a headless module.
    explicit RenderModule(GlContext* gl);
    ~RenderModule() override;

    ModuleSlot slot() const override { return ModuleSlot::Cameras; }
    void AfterPhase(FramePhase phase) override;

    /// The render module of the current engine, or null when none was added.
    static RenderModule* Current();

    /// False when headless.
    bool drawing() const { return device_ != nullptr; }
    /// Null when headless.
    RenderDevice* device() { return device_.get(); }
    /// Counters of GPU work since the module was made (all zero when headless).
    const RenderStats& stats() const;
    /// The work of the last finished frame alone (the frame-time overlay).
    const RenderStats& lastFrameStats() const { return lastFrameStats_; }
    /// What the GPU caches hold now (all zero when headless).
    GpuMemory gpuMemory() const;
    /// Cameras drawn in the last frame (tests, the frame overlay).
    int camerasRendered() const { return camerasRendered_; }

    /// Queues a quad over the whole back buffer for the end of this frame. With a material
    /// its shader and texture are used and `color` replaces its colour; without one it is a
    /// flat colour, alpha blended by color.a. Depth is never tested.
    void QueueScreenOverlay(Color color, std::shared_ptr<const Material> material);
    /// Overlays queued for this frame and not drawn yet.
    const std::vector<ScreenOverlay>& pendingOverlays() const { return overlays_; }
    /// Overlays of the last finished frame, in drawing order (also kept when headless).
    const std::vector<ScreenOverlay>& lastFrameOverlays() const { return drawnOverlays_; }

    /// Pixels of a render texture (null: the back buffer as drawn so far), bottom row first.
    /// False when headless or the texture cannot be read.
    bool ReadPixels(const RenderTexture* source, std::vector<Color32>& pixels, int& width,
                    int& height);

  private:
    /// The "render" part of the state dump: the last frame's statistics.
    nlohmann::json DumpLastFrame() const;
    void CollectScene();
    void Collect(GameObject& object, bool parentActive);
    void RenderCameras();
    /// `keepDepth`: a later camera draws over the depth this one leaves in its target.
    void DrawCamera(Camera& camera, bool keepDepth);
    /// A camera after cameras_[i] draws into the same target without clearing its depth.
    bool DepthKeptAfter(std::size_t i) const;
    /// The camera's frame through its FrameCache picture; false when that cannot be kept.
    bool DrawChanges(Camera& camera, const glm::ivec4& viewport, int cachedLayers, bool keepDepth);
    void DrawOverlays();

    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<LayerCache> layerCache_;
    std::unique_ptr<FrameCache> frameCache_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    DrawList drawList_;
    DrawList layerDraws_;  // the cached layers', beside drawList_ for the frame cache
    std::vector<ScreenOverlay> overlays_;
    std::vector<ScreenOverlay> drawnOverlays_;
    std::shared_ptr<Mesh> overlayQuad_;
    std::shared_ptr<Material> overlayMaterial_;
    RenderStats frameStart_;
    RenderStats lastFrameStats_;
    int camerasRendered_ = 0;
};

/// Queues a full-screen overlay on the current engine's render module (nothing without one).
/// Fades and flashes call this every frame they cover the screen.
void DrawScreenOverlay(Color color, std::shared_ptr<const Material> material = nullptr);

}  // namespace engine
