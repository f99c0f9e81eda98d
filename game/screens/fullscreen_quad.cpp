/*
 * Forwards a colour and an opacity to the render module, with a material fetched on the first
 * call.
 */
#include "game/screens/fullscreen_quad.h"

#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/render_module.h"

namespace salon {

std::shared_ptr<engine::Material> FullscreenQuad::m_Material;

void FullscreenQuad::DrawFullScreenQuad(const engine::Color& color, float alpha, float) {
    static bool triedToLoad = false;
    if (!triedToLoad) {
        // Set before the load, so a missing material is looked for once and not on each draw.
        triedToLoad = true;
        if (auto loaded = engine::Resources::Load<engine::Material>(kMaterialPath))
            m_Material = std::make_shared<engine::Material>(*loaded);
    }
    // The alpha argument replaces the colour's own alpha.
    engine::DrawScreenOverlay({color.r, color.g, color.b, alpha}, m_Material);
}

}  // namespace salon
