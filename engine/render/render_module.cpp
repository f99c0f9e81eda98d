/*
 * Draws the scenes' cameras and the queued screen overlays at two points of the frame. After the
 * Render phase it gathers cameras and renderers, draws the cameras by rising depth and dispatches
 * OnPostRender; after EndOfFrame it draws the overlays, prunes the caches and works out the
 * frame's statistics. A camera is drawn either whole or, through DrawChanges, in the rectangles
 * the frame cache asks for. Without a GlContext there is no device: cameras are still gathered and
 * counted, and nothing is drawn.
 */
#include "engine/render/render_module.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/state_dump.h"
#include "engine/render/camera.h"
#include "engine/render/frame_cache.h"
#include "engine/render/gl_context.h"
#include "engine/render/layer_cache.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

// The overlay quad is given in clip space: the view-projection is the identity.
std::shared_ptr<Mesh> MakeOverlayQuad() {
    auto quad = std::make_shared<Mesh>();
    quad->name = "ScreenOverlay";
    // Corners at -1 and 1 cover the whole viewport, and the two triangles share the diagonal from
    // corner 0 to corner 2.
    quad->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    quad->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    return quad;
}

constexpr const char* kDumpKey = "render";

// Rounds position and size separately, with halves going away from zero: (0.5, 0, 99.5, 50)
// becomes (1, 0, 100, 50).
glm::ivec4 Round(const glm::vec4& r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            static_cast<int>(std::lround(r.z)), static_cast<int>(std::lround(r.w))};
}

}  // namespace

RenderModule::RenderModule(GlContext* gl) {
    if (gl) {
        // The order matters: the device makes GL calls as it is built, and both caches take a
        // reference to it.
        gl->MakeCurrent();
        device_ = std::make_unique<RenderDevice>();
        layerCache_ = std::make_unique<LayerCache>(*device_);
        frameCache_ = std::make_unique<FrameCache>(*device_);
    }
    overlayQuad_ = MakeOverlayQuad();
    overlayMaterial_ = std::make_shared<Material>(Shader::Find("Unlit/Overlay"));
    overlayMaterial_->name = "ScreenOverlay";
    cameras_.reserve(8);
    renderers_.reserve(256);
    overlays_.reserve(4);
    drawnOverlays_.reserve(4);
    SetStateDumpSection(kDumpKey, [this] { return DumpLastFrame(); });
}

RenderModule::~RenderModule() {
    // The dump callback captured `this`, so it has to be removed before the module is gone.
    SetStateDumpSection(kDumpKey, nullptr);
}

nlohmann::json RenderModule::DumpLastFrame() const {
    const RenderStats& s = lastFrameStats_;
    return {{"drawing", drawing()},
            {"cameras", camerasRendered_},
            {"drawCalls", s.drawCalls},
            {"triangles", s.triangles},
            {"textureBinds", s.textureBinds},
            {"cacheRedraws", s.cacheRedraws},
            {"bufferUploads", s.bufferUploads},
            {"uploadedBytes", s.uploadedBytes},
            {"textureUploads", s.textureUploads},
            {"boneUploads", s.boneUploads}};
}

RenderModule* RenderModule::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<RenderModule>() : nullptr;
}

// Returns a reference, so the headless case needs a static object that outlives the call.
const RenderStats& RenderModule::stats() const {
    static const RenderStats none;
    return device_ ? device_->stats() : none;
}

GpuMemory RenderModule::gpuMemory() const {
    return device_ ? device_->gpuMemory() : GpuMemory{};
}

void RenderModule::AfterPhase(FramePhase phase) {
    if (phase == FramePhase::Render) {
        // The device's counters keep running across frames, so a copy is taken here and subtracted
        // at EndOfFrame: 100 draw calls now and 130 then give 30 for the frame. Work done in
        // OnPostRender and by the overlays is included.
        frameStart_ = stats();
        RenderCameras();
        Engine::Current().DispatchOnPostRender();
    } else if (phase == FramePhase::EndOfFrame) {
        DrawOverlays();
        if (device_) {
            layerCache_->Prune();
            frameCache_->Prune();
            device_->CollectGarbage();
        }
        lastFrameStats_ = stats() - frameStart_;
    }
}

// Walks the hierarchy depth first, passing the active state down, so one inactive or dying parent
// turns off its whole subtree. The walk still enters that subtree, because a camera in it may hold
// a render request.
void RenderModule::Collect(GameObject& object, bool parentActive) {
    const bool active = parentActive && object.activeSelf() && !object.destroyRequested();
    for (const std::unique_ptr<Component>& c : object.components()) {
        if (c->destroyRequested()) continue;
        if (auto* camera = dynamic_cast<Camera*>(c.get())) {
            // A render request is taken even when the camera cannot render, so it never
            // fires a frame later by surprise.
            const bool requested = camera->ConsumeRenderRequest();
            if (requested || (active && camera->enabled())) cameras_.push_back(camera);
        } else if (auto* renderer = dynamic_cast<Renderer*>(c.get())) {
            if (active && renderer->enabled()) renderers_.push_back(renderer);
        }
    }
    for (Transform* child : object.transform()->children()) Collect(*child->gameObject(), active);
}

void RenderModule::CollectScene() {
    // The lists hold raw pointers, so they are filled anew for each frame and must not be relied
    // on after objects are destroyed.
    cameras_.clear();
    renderers_.clear();
    Engine::Current().scenes().ForEachScene([this](Scene& scene) {
        for (GameObject* root : scene.rootObjects()) Collect(*root, true);
    });
    // Equal depths keep the scene order; sorting by (depth, position) keeps it without the
    // buffer std::stable_sort would allocate.
    for (std::size_t i = 0; i < cameras_.size(); ++i) {
        // Insertion sort: with depths 0, 2, 0 the last camera moves one place left, giving 0, 0,
        // 2. The strict comparison stops it behind its equal.
        std::size_t j = i;
        while (j > 0 && cameras_[j - 1]->depth > cameras_[j]->depth) {
            std::swap(cameras_[j - 1], cameras_[j]);
            --j;
        }
    }
}

void RenderModule::RenderCameras() {
    CollectScene();
    camerasRendered_ = 0;
    if (device_) {
        device_->FrameStarted();
        // Other code may have used GL since the last frame, so the remembered state cannot be
        // relied on.
        device_->InvalidateState();
    }
    for (std::size_t i = 0; i < cameras_.size(); ++i) DrawCamera(*cameras_[i], DepthKeptAfter(i));
}

// Tells whether a later camera draws into the same target without clearing, and so may test
// against the depth camera i leaves. Two null targets compare equal, both being the back buffer. A
// clearing camera in between does not change the answer.
bool RenderModule::DepthKeptAfter(std::size_t i) const {
    for (std::size_t j = i + 1; j < cameras_.size(); ++j)
        if (cameras_[j]->targetTexture == cameras_[i]->targetTexture &&
            cameras_[j]->clearFlags == Camera::ClearFlags::Nothing)
            return true;
    return false;
}

// Counts the camera before looking for a device, so headless runs report it too. A viewport that
// rounds to nothing, or a target that cannot be bound, ends the work here.
void RenderModule::DrawCamera(Camera& camera, bool keepDepth) {
    ++camerasRendered_;
    if (!device_) return;
    const glm::ivec4 viewport = Round(camera.pixelRect());
    if (viewport.z <= 0 || viewport.w <= 0) return;
    if (!device_->SetTarget(camera.targetTexture.get(), viewport)) return;
    if (camera.targetTexture) camera.targetTexture->MarkDrawn();
    const bool solid = camera.clearFlags == Camera::ClearFlags::SolidColor;
    // The picture of the cached layers stands in for the clear.
    const int cached = solid ? camera.cachedLayers & camera.cullingMask : 0;
    // False means the frame cache had no usable plan, and the camera is then drawn whole below.
    if (solid && camera.redrawOnlyChanges && DrawChanges(camera, viewport, cached, keepDepth))
        return;
    bool fromCache = false;
    if (cached) {
        drawList_.Build(camera, renderers_, cached);
        fromCache = layerCache_->Draw(camera, viewport, drawList_);
    }
    if (!fromCache)
        device_->Clear(solid, camera.clearFlags != Camera::ClearFlags::Nothing,
                       camera.backgroundColor);
    device_->SetViewProjection(camera.projectionMatrix() * camera.worldToCameraMatrix());
    // With the cached picture in place, just the other layers remain to be drawn. If there was no
    // picture, ~0 takes every layer in, since the Clear above left the target without the cached
    // ones.
    drawList_.Build(camera, renderers_, fromCache ? ~cached : ~0);
    drawList_.Submit(*device_);
}

// Keeps the cached layers in layerDraws_ and the rest in drawList_, then redraws the plan's
// rectangles. With no rectangles the target keeps what it holds. Returns false before drawing if
// the plan is not usable, so the caller can draw everything.
bool RenderModule::DrawChanges(Camera& camera, const glm::ivec4& viewport, int cached,
                               bool keepDepth) {
    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    layerDraws_.Build(camera, renderers_, cached);
    const std::uint64_t base =
        LayerCache::PictureHash(camera, viewProjection, viewport, layerDraws_);
    drawList_.Build(camera, renderers_, ~cached);
    const GLuint target = device_->FramebufferOf(camera.targetTexture.get());
    const FrameCache::Plan& plan =
        frameCache_->Begin(camera, target, viewport, viewProjection, base, drawList_, keepDepth);
    if (!plan.usable) return false;
    if (cached) layerCache_->Keep(camera);
    if (plan.fenced) {
        // The fence: depth 0 across the viewport makes depth-tested draws behind the near plane
        // fail the LEQUAL test. Rectangles cleared below get depth 1 again, and so let draws
        // through.
        device_->BindFramebuffer(target, viewport);
        device_->ClearDepth(0.0f);
    }
    auto scissor = [&](const glm::ivec4& rect) {
        // Rectangles are relative to the viewport: with the viewport at (100, 50), a rectangle
        // (10, 20, 30, 40) gives the scissor (110, 70, 30, 40).
        device_->SetScissor({viewport.x + rect.x, viewport.y + rect.y, rect.z, rect.w});
    };
    for (const glm::ivec4& rect : plan.rects) {
        // The layer picture's copy binds the target anew, which widens the scissor again.
        bool fromCache = false;
        if (cached)
            fromCache = plan.whole ? layerCache_->Draw(camera, viewport, layerDraws_)
                                   : layerCache_->DrawPart(camera, viewport, rect);
        // Binding sets the scissor to the whole viewport, so the rectangle has to be applied after
        // it. In the other order the clear below would wipe the entire viewport.
        device_->BindFramebuffer(target, viewport);
        scissor(rect);
        device_->SetViewProjection(viewProjection);
        if (!fromCache) {
            device_->Clear(true, true, camera.backgroundColor);
            layerDraws_.Submit(*device_);
        }
        // Unfenced, each rectangle gets its own pass, and a draw reaching into two of them is
        // submitted twice, clipped by the scissor each time.
        if (!plan.fenced) drawList_.Submit(*device_, &frameCache_->DrawsInto(rect));
    }
    // Fenced, one pass over the common bounds serves all rectangles, so a draw is submitted once.
    // It must wait until the loop has prepared every rectangle.
    if (plan.fenced) {
        scissor(plan.bounds);
        drawList_.Submit(*device_, &frameCache_->DrawsIntoAny());
    }
    device_->SetScissor(viewport);
    frameCache_->End(camera, viewport);
    return true;
}

// Overlays wait here until EndOfFrame and are drawn in the order they were queued. A null material
// selects overlayMaterial_.
void RenderModule::QueueScreenOverlay(Color color, std::shared_ptr<const Material> material) {
    overlays_.push_back({color, std::move(material)});
}

void RenderModule::DrawOverlays() {
    if (device_ && !overlays_.empty()) {
        const Screen& screen = Engine::Current().screen();
        device_->InvalidateState();
        device_->SetTarget(nullptr, {0, 0, screen.width, screen.height});
        // The quad lies at mid depth: with the depth cleared it passes whatever the material asks.
        device_->Clear(false, true, Color::Clear());
        device_->SetViewProjection(glm::mat4(1.0f));
        for (const ScreenOverlay& o : overlays_) {
            const Material& material = o.material ? *o.material : *overlayMaterial_;
            // The colour goes in as an override, so overlays of different colours can share one
            // material without changing it.
            device_->Draw(*overlayQuad_, material, glm::mat4(1.0f), nullptr, &o.color);
        }
    }
    // Swapping keeps both buffers' storage, so a fade allocates nothing frame after frame.
    drawnOverlays_.swap(overlays_);
    // After the swap drawnOverlays_ holds this frame's overlays, and overlays_ has the older list
    // to empty. This runs without a device too, or the queue would grow in headless runs.
    overlays_.clear();
}

bool RenderModule::ReadPixels(const RenderTexture* source, std::vector<Color32>& pixels, int& width,
                              int& height) {
    // Without a device the output arguments are left untouched, so callers must check the result
    // before using width and height.
    if (!device_) return false;
    const Screen& screen = Engine::Current().screen();
    width = source ? source->width() : screen.width;
    height = source ? source->height() : screen.height;
    return device_->ReadPixels(source, 0, 0, width, height, pixels);
}

// Does nothing when there is no current engine or it has no RenderModule.
void DrawScreenOverlay(Color color, std::shared_ptr<const Material> material) {
    if (RenderModule* module = RenderModule::Current())
        module->QueueScreenOverlay(color, std::move(material));
}

}  // namespace engine
