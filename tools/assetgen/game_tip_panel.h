#pragma once
// The carousel's tip: a rounded card on a screen canvas that slides in from the right with a
// short hint, a round close button on it and a round "?" tab that peeks in from the right
// edge while the card is away. Writes its pictures under "UI/GameTip/".
#include <string>

#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

/// The card's picture: a cream rounded card with a sunny border, made for tinting too.
inline constexpr const char* kTipCardTexture = "UI/GameTip/Card";

/// A canvas holding the "GameTip" card with its "CloseBtn" and "ShowBtn".
SceneNode BuildGameTipCanvas(AssetWriter& out, const std::string& hint);

}  // namespace assetgen
