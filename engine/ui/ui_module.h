#pragma once
// Draws the canvases over the cameras' image, through the render module's device. Its slot,
// Canvases, comes after the render module's, so its AfterPhase(Render) runs once the cameras
// have drawn:
//
//   engine.AddModule(std::make_unique<RenderModule>(gl.get()));
//   UiModule::Install(engine);
//
// Every frame it lays out each enabled root canvas and collects the quads of the screen
// canvases in sortOrder (one UiMesh). It draws the canvases with a target texture into their
// textures first, each on its own, so that a screen canvas showing such a texture shows this
// frame's, then the screen's mesh. Without a drawing render module (headless) it builds and
// draws nothing; BuildFrame does the CPU half of the screen for tests and tools.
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

    ModuleSlot slot() const override { return ModuleSlot::Canvases; }
    void AfterPhase(FramePhase phase) override;

    /// Lays out the canvases and collects this frame's quads of the screen canvases.
    const UiMesh& BuildFrame();
    const UiMesh& lastFrame() const { return mesh_; }

  private:
    void DrawIntoTargets();

    std::unique_ptr<UiRenderer> renderer_;
    // One for every canvas with a target texture: such canvases are few, and a batch they
    // share is uploaded again for each of them.
    std::unique_ptr<UiRenderer> targetRenderer_;
    RenderDevice* rendererDevice_ = nullptr;  // the device the renderers draw with
    UiMesh mesh_;
    UiMesh targetMesh_;
    std::vector<Canvas*> canvases_;
    std::vector<CanvasGraphic> graphics_;
};

}  // namespace engine
