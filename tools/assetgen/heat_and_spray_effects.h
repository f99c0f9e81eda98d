#pragma once
// The effects the heat tools and the colour spray play at the finger: the steam puffs of
// "Particles/CurlSteamParticle" (white; the curler, straightener and frizzer share it) and
// the mist of "Particles/SprayColorParticle" (white; the game tints it with the picked can's
// colour each time the spray starts), and the scene objects of the same names that carry them.
#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

/// The two effect files and the steam's cloud texture "Particles/Textures/SteamPuff".
void WriteHeatAndSprayEffects(AssetWriter& out);
/// "CurlSteamParticle" and "SprayColorParticle", idle until a tool moves and starts them.
SceneNode CurlSteamParticle();
SceneNode SprayColorParticle();

}  // namespace assetgen
