#pragma once
// Draws the canvases over the cameras' image, through the render module's device. The
// platform adds it after the render module, so its AfterPhase(Render) runs once the cameras
// have drawn:
//
//   engine.AddModule(std::make_unique<RenderModule>(gl.get()));
//   UiModule::Install(engine);
//
// Every frame it lays out each enabled root canvas, collects their quads in sortOrder (one
// UiMesh) and draws them. Without a drawing render module (headless) it builds and draws
// nothing; BuildFrame does the CPU half for tests and tools.
#include <memory>
#include <vector>

#include "engine/core/frame_phase.h"
#include "engine/ui/canvas_graphics.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Canvas;
class Engine;
class RenderDevice;
class UiRenderer;

class UiModule final : public EngineModule {
  public:
    /// Adds the module to `engine` unless it has one, and registers the font loader.
    static UiModule& Install(Engine& engine);
    /// The module of the current engine, or null.
    static UiModule* Current();

    UiModule();
    ~UiModule() override;

    void AfterPhase(FramePhase phase) override;

    /// Lays out the canvases and collects this frame's quads.
    const UiMesh& BuildFrame();
    const UiMesh& lastFrame() const { return mesh_; }

  private:
    std::unique_ptr<UiRenderer> renderer_;
    RenderDevice* rendererDevice_ = nullptr;  // the device renderer_ draws with
    UiMesh mesh_;
    std::vector<Canvas*> canvases_;
    std::vector<CanvasGraphic> graphics_;
};

}  // namespace engine
