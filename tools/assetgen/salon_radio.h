#pragma once
// The salon's radio on a little wall shelf under the window: "Radio" is a button of its own
// (tag "GUI", a box collider) with its song in an audio source, a "button_select" hop that
// answers a tap, and "Notes" that float up from its speaker while it plays.
#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

/// The shelf and the radio on it, in wall space.
std::vector<SceneNode> BuildRadio(AssetWriter& out);

}  // namespace assetgen
