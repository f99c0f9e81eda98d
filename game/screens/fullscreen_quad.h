#pragma once
// One quad over the whole screen in a flat colour, for every fade and flash. Call it from a
// routine after `co_await engine::WaitForEndOfFrame()`, once per frame it should cover: the
// render module draws it over the finished frame, 3D and 2D alike, then forgets it.
#include <memory>

#include "engine/core/color.h"

namespace engine {
class Material;
}

namespace salon {

struct FullscreenQuad {
    static constexpr const char* kMaterialPath = "Materials/TransitionMaterial";

    /// `color`'s red, green and blue at opacity `alpha` (0..1). The quad is never depth
    /// tested, so `zoffset` cannot hide it: whatever the depth, it covers everything.
    static void DrawFullScreenQuad(const engine::Color& color, float alpha, float zoffset = 0.0f);

    /// A copy of the transition material, loaded on the first draw; null when the resource is
    /// missing or no material (the quad is then a plain blended colour).
    static std::shared_ptr<engine::Material> m_Material;
};

}  // namespace salon
