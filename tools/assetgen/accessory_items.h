#pragma once
// The decorations under "Accessories/": hats, crowns and ears for the hats area, glasses and
// funny noses for the face, bows, clips and flowers for the strands, ties and a necklace for
// the neck. Each item is an object template with its mesh, a box collider on layer 9 (the
// layer the accessory box and the table's accessory page pick from), the tag "Accessory" and
// an AccessoryHolder.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "asset_writer.h"

namespace assetgen {

void WriteAccessoryItems(AssetWriter& out);
/// The names in each slot of the decoration box, in the order a slot shows them.
const std::vector<std::vector<std::string>>& AccessoryBoxSlots();
/// The items standing on the table's decorations page.
const std::vector<std::string>& TableAccessories();
/// Width and height of an item's collider at scale 1; zero for an unknown name.
glm::vec2 AccessorySize(const std::string& name);
/// The scale an item stands at on the table's page.
float AccessoryOnTableScale(const std::string& name);

}  // namespace assetgen
