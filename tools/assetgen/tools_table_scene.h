#pragma once
// The salon's tools table: a counter along the bottom of the view with five pages side by
// side, the tools standing on it as the prefabs of "Tools/", the selected-tool marker, and
// the pagination dots that travel with the camera holder. The table never moves its pages:
// it moves the camera holder, so the dots, the customer and its chair go with the view.
#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

/// Where the camera holder stands on the first page shown; the table keeps it at this y and z.
inline constexpr glm::vec3 kCameraHolderPosition{0.0f, 1.6f, 2.3f};

/// The "ToolsTable" object; adds the pagination dots to `cameraHolder` (whose id is
/// `cameraHolderId`).
SceneNode BuildToolsTable(AssetWriter& out, SceneNode& cameraHolder, int cameraHolderId);
/// "ToolInHandPicture": shows a light picture of the table's tool in hand beside the finger
/// while the finger works on the customer.
SceneNode BuildToolInHandPicture();

}  // namespace assetgen
