#pragma once
// The photo booth on its page of the tools table: the camera button and the wallpaper button
// on the counter, the wallpaper on its roller behind the customer, the photo camera that
// frames the customer's head against it, and the printed photo that slides out of the camera
// towards the viewer. Placed local to the page, whose x is the customer's when it is shown.
#include <string>
#include <vector>

#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

struct PhotoBoothCounter {
    float top;        // the counter's top
    float rowZ;       // where the table's items stand
    float toolScale;  // of the table's tool prefabs
    std::string shadow;
};

/// The page's objects; ids for references are taken from `nextId` on.
std::vector<SceneNode> BuildPhotoBooth(AssetWriter& out, const PhotoBoothCounter& counter,
                                       int& nextId);

}  // namespace assetgen
