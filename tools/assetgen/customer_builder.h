#pragma once
// Assembles a customer prefab: body, head with face parts, the four colliders the salon
// looks up by name, and one object per hair strand carrying its HairInfo. Writes
// "Characters/<name>.json" and the meshes under "Characters/<name>/".
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "asset_writer.h"
#include "customer_look.h"
#include "scalp_layout.h"

namespace assetgen {

/// A hair object as placed in the world (the prefab's root sits at the origin), with what
/// the strand is installed with. The haircut styler rebuilds the strands from these.
struct PlacedStrand {
    std::string name;
    HairRegion region;
    glm::vec3 position;
    float angle;  // degrees about z
    float halfWidth;
    float maxLength;
    HairColours colours;
    bool isBeard = false;
    bool isMustache = false;
    bool isBackHair = false;
};

/// Writes the customer and returns its strands in the order the salon finds them.
std::vector<PlacedStrand> WriteCustomer(const CustomerLook& look, AssetWriter& out);

}  // namespace assetgen
