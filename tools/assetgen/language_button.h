#pragma once
// The language button of the start screen: a round sky-blue button with a white speech
// bubble whose label names the other language ("EN" while the game speaks Chinese, "中文"
// while it speaks English). The game shows it only on the Chinese store's channel.
#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

/// The button's picture, "UI/LanguageButton.png", and the development scene that shows it
/// beside the texts (language_preview_scene.h).
void WriteLanguageButton(AssetWriter& out);

/// The button near the top right corner of `canvas` (a CanvasNode), left of the grown-up
/// quit badge's place.
void AddLanguageButton(SceneNode& canvas);

}  // namespace assetgen
