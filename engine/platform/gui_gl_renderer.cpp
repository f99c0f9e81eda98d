#include "engine/platform/gui_gl_renderer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include "engine/core/log.h"

namespace engine {

GuiGlRenderer::GuiGlRenderer(std::function<void()> afterDraw)
    : afterDraw_(std::move(afterDraw)), ok_(ImGui_ImplOpenGL3_Init("#version 330 core")) {
    if (!ok_) Log::Error("Gui: the OpenGL backend of Dear ImGui did not start");
}

GuiGlRenderer::~GuiGlRenderer() {
    if (ok_) ImGui_ImplOpenGL3_Shutdown();
}

void GuiGlRenderer::NewFrame() {
    if (ok_) ImGui_ImplOpenGL3_NewFrame();
}

void GuiGlRenderer::Draw(ImDrawData& data) {
    if (!ok_) return;
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    if (afterDraw_) afterDraw_();
}

}  // namespace engine
