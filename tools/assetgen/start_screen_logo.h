#pragma once
// The title of the start screen: the words "Strand Salon" in our own bubble lettering, candy
// coloured with a white and a plum outline, on a quad that pops in ("logo_enter", played when
// the music starts) and then floats gently.
#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

inline constexpr const char* kLogoName = "QV4_logo";
inline constexpr const char* kLogoEnterClip = "logo_enter";

/// The logo object, its texture, mesh, material and clips written; `width` in world units.
SceneNode BuildStartScreenLogo(AssetWriter& out, glm::vec3 at, float width);

}  // namespace assetgen
