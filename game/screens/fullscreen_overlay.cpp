/*
 * Paints the screen by stretching a one-pixel texture: SetColor makes the texture and OnGUI draws
 * it.
 */
#include "game/screens/fullscreen_overlay.h"

#include "engine/core/archive.h"
#include "engine/core/screen.h"
#include "engine/platform/gui.h"
#include "engine/render/texture_2d.h"

namespace salon {

void FullscreenOverlay::Awake() {
    // Reflect writes m_color directly, so the texture is made from it here.
    SetColor(m_color);
}

void FullscreenOverlay::SetColor(const engine::Color& color) {
    m_color = color;
    pixelTexture = std::make_shared<engine::Texture2D>(1, 1);
    pixelTexture->SetPixels({color});
    pixelTexture->Apply();
}

void FullscreenOverlay::OnGUI() {
    // The size is read on each call, so the cover follows a change of resolution.
    const engine::Screen& screen = engine::Screen::Current();
    engine::Gui::SetDepth(GUIDepth);
    engine::Gui::DrawTexture(
        {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)},
        pixelTexture.get());
}

void FullscreenOverlay::Reflect(engine::Archive& a) {
    a.Field("Color", m_color);
    a.Field("GUIDepth", GUIDepth);
}

}  // namespace salon
