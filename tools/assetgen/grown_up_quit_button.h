#pragma once
// The grown-up's way out of the game: a small power badge for a screen's canvas.
#include "scene_node.h"

namespace assetgen {

/// Adds the badge to the upper right corner of a canvas made with CanvasNode. A tap opens the
/// grown-up gate; the game quits only once it is passed.
void AddGrownUpQuitButton(SceneNode& canvas);

}  // namespace assetgen
