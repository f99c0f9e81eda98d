#pragma once
// "LoaderScene": the empty scene between two others while the next one loads. It is seen only
// under the white cover of the fade, so it is a warm white backdrop and the SceneLoader.
#include "asset_writer.h"

namespace assetgen {

/// Writes "Scenes/LoaderScene.json".
void WriteLoaderScene(AssetWriter& out);

}  // namespace assetgen
