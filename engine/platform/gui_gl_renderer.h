#pragma once
// Dear ImGui's OpenGL 3 backend as the Gui's renderer; textures go through the engine's render
// device, so every kind of engine texture (PNG, made at run time, a camera's render texture)
// draws. Make it while the GL context is current and the Gui's ImGui context is the current
// one (Gui::SetRenderer does the latter).
#include <memory>

#include "engine/platform/gui.h"

namespace engine {

class Material;
class Mesh;
class RenderDevice;

class GuiGlRenderer final : public GuiRenderer {
  public:
    /// The device draws the textures and is told that ImGui changed the GL state.
    explicit GuiGlRenderer(RenderDevice& device);
    ~GuiGlRenderer() override;

    bool ok() const { return ok_; }
    void NewFrame() override;
    void Draw(ImDrawData& data) override;
    void FontAtlasChanged() override;
    void DrawTexture(const Texture& texture, const GuiRect& rect, Color tint) override;

  private:
    RenderDevice& device_;
    std::shared_ptr<Mesh> quad_;
    std::shared_ptr<Material> material_;
    bool ok_;
    bool deviceObjectsMade_ = false;
};

}  // namespace engine
