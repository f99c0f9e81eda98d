#pragma once
// Neck, shoulders and shirt of a customer, sitting under the head in the salon chair.
#include "asset_writer.h"
#include "customer_look.h"
#include "scene_node.h"

namespace assetgen {

/// Adds the objects "neck" and "body" to the customer's root object.
void AddBody(SceneNode& root, const CustomerLook& look, AssetWriter& out);

}  // namespace assetgen
