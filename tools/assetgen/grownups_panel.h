#pragma once
// The grown-ups' corner: the settings badge on the start screen and the panel it opens once
// the gate is passed (the prefab "Prefabs/GrownupsPanel"), with its pictures.
#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

/// Adds the settings badge to the upper right corner of a canvas, left of the quit badge.
void AddGrownupsButton(SceneNode& canvas);
/// The panel's prefab and pictures.
void WriteGrownupsAssets(AssetWriter& out);

}  // namespace assetgen
