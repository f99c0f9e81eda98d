#pragma once
// Dear ImGui's OpenGL 3 backend as the Gui's renderer. Make it while the GL context is
// current and the Gui's ImGui context is the current one (Gui::SetRenderer does both).
#include <functional>

#include "engine/platform/gui.h"

namespace engine {

class GuiGlRenderer final : public GuiRenderer {
public:
    /// `afterDraw` runs after each draw (the render device forgets the GL state ImGui changed).
    explicit GuiGlRenderer(std::function<void()> afterDraw = {});
    ~GuiGlRenderer() override;

    bool ok() const { return ok_; }
    void NewFrame() override;
    void Draw(ImDrawData& data) override;

private:
    std::function<void()> afterDraw_;
    bool ok_;
};

}  // namespace engine
