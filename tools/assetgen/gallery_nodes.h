#pragma once
// The start screen's photo gallery: its button in the screen's canvas and the panel it opens,
// a canvas of its own over everything else on the screen (under the grown-up gate).
#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

/// Adds the album button to the bottom edge of the start screen's canvas (made with CanvasNode),
/// left of the middle.
void AddGalleryButton(SceneNode& canvas);
/// Writes the gallery's pictures; the panel's root object, with the GalleryPanel that the
/// button added by AddGalleryButton opens.
SceneNode BuildGalleryPanel(AssetWriter& out);

}  // namespace assetgen
