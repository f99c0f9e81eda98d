#pragma once
// The scene "StartScreen": a camera rig with two stops, the title (logo and play button) and
// a wall of framed customer photos to its right, over a cheerful salon wall; the photo
// renderer with its camera out of view, the white cover, and the 2D home button.
#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

/// Where the rig stands at each stop; the flights move it between them.
inline constexpr glm::vec3 kTitleStop{0.0f, 2.2f, 8.0f};
inline constexpr glm::vec3 kCharacterStop{14.0f, 2.0f, 8.0f};

/// The start screen's 2D layer: the home button in its two sizes. Further buttons of this
/// screen are added here.
SceneNode BuildStartScreenCanvas();

void WriteStartScreenScene(AssetWriter& out);

}  // namespace assetgen
