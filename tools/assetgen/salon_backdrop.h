#pragma once
// The salon behind the customer: a pastel wall with a wainscot and a window onto the street,
// a round mirror frame, shelves of colourful bottles and a tiled floor; and the customer's
// chair, which travels with the customer. Meshes under "Salon/".
#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

/// The salon's back wall and its window opening (world units).
inline constexpr float kWallZ = -2.6f;
inline constexpr float kWindowLeft = -4.0f, kWindowRight = -2.25f;
inline constexpr float kWindowBottom = 1.5f, kWindowTop = 3.25f;

/// Wall and floor reach this far left and right: the view pans along the tools table's pages.
inline constexpr float kSalonLeft = -11.0f, kSalonRight = 19.0f;
/// The layer of what stands still behind the customer (this backdrop, the window view, the
/// clock and the radio): the salon camera draws it from a cached picture.
inline constexpr int kBackdropLayer = 8;

/// The "SalonBackdrop" object and its children.
SceneNode BuildSalonBackdrop(AssetWriter& out);
/// The customer's chair, "SalonChair", placed in world units around the customer at x = 0.
SceneNode BuildSalonChair(AssetWriter& out);

}  // namespace assetgen
