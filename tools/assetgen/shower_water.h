#pragma once
// The water of the hand shower: "Particles/ShowerWater", one jet of drops pouring down from a
// nozzle of the shower head (the head has five), with its drop texture
// "Particles/Textures/WaterStreak". The jet loops without playing on its own: the shower
// starts it and turns its rate to 0 when the water stops, so the last drops still fall.
#include "asset_writer.h"

namespace assetgen {

void WriteShowerWater(AssetWriter& out);

}  // namespace assetgen
