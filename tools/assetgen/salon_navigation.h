#pragma once
// The salon's ways home: a canvas with the round home button in the upper left corner (its large
// and small pictures), the back key and the publisher's screen state.
#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

/// Writes the home button's pictures and returns the objects for the salon scene. `firstId` and
/// the next ids are taken by the pictures the button refers to.
std::vector<SceneNode> BuildSalonNavigation(AssetWriter& out, int firstId);

}  // namespace assetgen
