#pragma once
// A cat outside the salon window that now and then peeks over the sill and ducks back
// (its HeadPeek), so the room never stands still.
#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

SceneNode BuildPeekingCat(AssetWriter& out);

}  // namespace assetgen
