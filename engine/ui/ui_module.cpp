/*
 * Builds and draws the user interface once the Render phase is over. AfterPhase makes sure the
 * renderers match the device, calls BuildFrame to gather root canvases and fill the screen mesh,
 * then draws the target canvases and finally the screen. canvases_ is filled by BuildFrame and
 * read again by DrawIntoTargets, so that order must hold; graphics_ is scratch space shared by
 * both.
 */
#include "engine/ui/ui_module.h"

#include "engine/core/engine.h"
#include "engine/render/render_module.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_renderer.h"

namespace engine {
namespace {

// Rows of a long list scrolled out of view are skipped before they lay anything out.
bool IsOutside(const Graphic& graphic, const Rect& clip) {
    const RectTransform* rt = graphic.rectTransform();
    // Without a rectangle there is nothing to test, so the graphic is drawn.
    if (!rt) return false;
    Rect kept = Rect::Intersect(rt->worldRect(), clip);
    return kept.width <= 0.0f || kept.height <= 0.0f;
}

void AppendCanvas(Canvas& canvas, std::vector<CanvasGraphic>& graphics, UiMesh& mesh) {
    // Layout comes first, so that the rectangles tested below are this frame's.
    canvas.UpdateLayout();
    graphics.clear();
    CollectCanvasGraphics(canvas, graphics);
    for (const CanvasGraphic& g : graphics) {
        if (g.clipped && IsOutside(*g.graphic, g.clip)) continue;
        mesh.SetClip(g.clipped ? &g.clip : nullptr);
        g.graphic->PopulateMesh(mesh);
    }
    // The mesh remembers its clip; without this the last one would carry over to the next canvas.
    mesh.SetClip(nullptr);
}

}  // namespace

UiModule& UiModule::Install(Engine& engine) {
    if (UiModule* existing = engine.GetModule<UiModule>()) return *existing;
    Font::RegisterLoader();
    return *static_cast<UiModule*>(engine.AddModule(std::make_unique<UiModule>()));
}

UiModule* UiModule::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<UiModule>() : nullptr;
}

UiModule::UiModule() = default;

// Defined here, where UiRenderer is a complete type, as the unique_ptr members need that to delete
// it.
UiModule::~UiModule() = default;

const UiMesh& UiModule::BuildFrame() {
    mesh_.Clear();
    Canvas::CollectRootCanvases(canvases_);
    for (Canvas* canvas : canvases_)
        if (!canvas->targetTexture) AppendCanvas(*canvas, graphics_, mesh_);
    return mesh_;
}

void UiModule::DrawIntoTargets() {
    for (Canvas* canvas : canvases_) {
        const RenderTexture* target = canvas->targetTexture.get();
        if (!target) continue;
        // A separate mesh, since mesh_ already holds the screen's quads and is drawn after the
        // targets.
        targetMesh_.Clear();
        AppendCanvas(*canvas, graphics_, targetMesh_);
        targetRenderer_->Draw(targetMesh_, target->width(), target->height(), target);
    }
}

void UiModule::AfterPhase(FramePhase phase) {
    if (phase != FramePhase::Render) return;
    RenderModule* render = RenderModule::Current();
    RenderDevice* device = render ? render->device() : nullptr;
    if (!device) return;
    // The renderers keep a reference to their device, so a different device needs new ones.
    if (device != rendererDevice_) {
        renderer_ = std::make_unique<UiRenderer>(*device);
        targetRenderer_ = std::make_unique<UiRenderer>(*device);
        rendererDevice_ = device;
    }
    BuildFrame();
    DrawIntoTargets();
    const Screen& screen = Screen::Current();
    renderer_->Draw(mesh_, screen.width, screen.height);
}

}  // namespace engine
