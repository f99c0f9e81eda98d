#pragma once
// The salon behind the customer: a pastel wall with a wainscot, a round mirror frame, shelves
// of colourful bottles, a tiled floor and the customer's chair. Meshes under "Salon/".
#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

/// The "SalonBackdrop" object and its children.
SceneNode BuildSalonBackdrop(AssetWriter& out);

}  // namespace assetgen
