#pragma once
// The strand effects: "Particles/ShaveParticle" (bits of hair flying off the clipper; the
// game tints it with the strand's colour), "Particles/DripDropFromHair" (a drop falling from
// a wet tip), "Particles/ShampooBubbleParticle" (bubbles rising from foam) and
// "Particles/ShampooParticle" (a foam blob popping; it plays as soon as it is made), with their
// small soft textures under "Particles/Textures/".
#include "asset_writer.h"

namespace assetgen {

void WriteParticleEffects(AssetWriter& out);

}  // namespace assetgen
