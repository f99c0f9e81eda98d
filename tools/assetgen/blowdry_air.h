#pragma once
// The blow-dryer's warm air: "Particles/BlowdryAir" (soft warm puffs, whose rate the dryer
// sets) and "Particles/BlowdryWind" (little wind curls), both blowing along their local +z,
// with the curl texture "Particles/Textures/WindCurl"; and the two scene objects
// "BlowdryParticle" and "BlowdryParticle2" that carry them, silent until the dryer plays them.
#include <vector>

#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

void WriteBlowdryEffects(AssetWriter& out);
std::vector<SceneNode> BlowdryParticleNodes();

}  // namespace assetgen
