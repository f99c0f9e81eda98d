#include "engine/ui/ui_module.h"

#include "engine/core/engine.h"
#include "engine/render/render_module.h"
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
    if (!rt) return false;
    Rect kept = Rect::Intersect(rt->worldRect(), clip);
    return kept.width <= 0.0f || kept.height <= 0.0f;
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

UiModule::~UiModule() = default;

const UiMesh& UiModule::BuildFrame() {
    mesh_.Clear();
    Canvas::CollectRootCanvases(canvases_);
    for (Canvas* canvas : canvases_) {
        canvas->UpdateLayout();
        graphics_.clear();
        CollectCanvasGraphics(*canvas, graphics_);
        for (const CanvasGraphic& g : graphics_) {
            if (g.clipped && IsOutside(*g.graphic, g.clip)) continue;
            mesh_.SetClip(g.clipped ? &g.clip : nullptr);
            g.graphic->PopulateMesh(mesh_);
        }
    }
    mesh_.SetClip(nullptr);
    return mesh_;
}

void UiModule::AfterPhase(FramePhase phase) {
    if (phase != FramePhase::Render) return;
    RenderModule* render = RenderModule::Current();
    RenderDevice* device = render ? render->device() : nullptr;
    if (!device) return;
    if (device != rendererDevice_) {
        renderer_ = std::make_unique<UiRenderer>(*device);
        rendererDevice_ = device;
    }
    BuildFrame();
    const Screen& screen = Screen::Current();
    renderer_->Draw(mesh_, screen.width, screen.height);
}

}  // namespace engine
