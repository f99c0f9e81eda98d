#include "engine/platform/gui_gl_renderer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {

// A unit square from the upper left, in the GUI's downward y: its top edge shows the
// texture's top row, which is the last row (v = 1) in the engine's bottom-up textures.
std::shared_ptr<Mesh> MakeUnitQuad() {
    auto quad = std::make_shared<Mesh>();
    quad->name = "GuiTextureQuad";
    quad->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    quad->SetUV({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    return quad;
}

}  // namespace

GuiGlRenderer::GuiGlRenderer(RenderDevice& device)
    : device_(device),
      quad_(MakeUnitQuad()),
      material_(std::make_shared<Material>(Shader::Find("Unlit/Overlay"))),
      ok_(ImGui_ImplOpenGL3_Init("#version 330 core")) {
    if (!ok_) Log::Error("Gui: the OpenGL backend of Dear ImGui did not start");
}

GuiGlRenderer::~GuiGlRenderer() {
    if (ok_) ImGui_ImplOpenGL3_Shutdown();
}

void GuiGlRenderer::NewFrame() {
    if (!ok_) return;
    ImGui_ImplOpenGL3_NewFrame();
    deviceObjectsMade_ = true;
}

void GuiGlRenderer::FontAtlasChanged() {
    // Before the first frame the backend makes the texture from the atlas as it then is.
    if (!ok_ || !deviceObjectsMade_) return;
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

void GuiGlRenderer::Draw(ImDrawData& data) {
    if (!ok_) return;
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    device_.InvalidateState();
    // The backend draws past the device: its commands count in the frame's statistics here.
    RenderStats& stats = device_.stats();
    for (int i = 0; i < data.CmdListsCount; ++i)
        for (const ImDrawCmd& command : data.CmdLists[i]->CmdBuffer)
            if (!command.UserCallback) {
                ++stats.drawCalls;
                stats.triangles += command.ElemCount / 3;
            }
}

void GuiGlRenderer::DrawTexture(const Texture& texture, const GuiRect& rect, Color tint) {
    const Screen& screen = Engine::Current().screen();
    device_.InvalidateState();
    device_.SetTarget(nullptr, {0, 0, screen.width, screen.height});
    device_.SetViewProjection(glm::ortho(0.0f, static_cast<float>(screen.width),
                                         static_cast<float>(screen.height), 0.0f, -1.0f, 1.0f));
    const glm::mat4 placement = glm::scale(glm::translate(glm::mat4(1.0f), {rect.x, rect.y, 0.0f}),
                                           {rect.width, rect.height, 1.0f});
    // The material holds the texture for this one draw only.
    material_->mainTexture = std::const_pointer_cast<Texture>(texture.shared_from_this());
    device_.Draw(*quad_, *material_, placement, nullptr, &tint);
    material_->mainTexture.reset();
}

}  // namespace engine
