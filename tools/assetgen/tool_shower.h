#pragma once
// The hand shower on its hose, "Tools/Shower.json". The head follows the finger and swings
// back on its hose, so it is an object of its own apart from the hose line:
//   Shower                 the container, at the hanging place
//     ShowerHandle         the head, at the finger; BoxCollider round it (the ShowerHandle and
//                          the Tool go here)
//       HandleShift        the child the head's tilt shifts sideways
//         modelHolder      Animation with "ToolSelectionActive" (a squeeze as the water starts)
//           mainModel      and "ToolSelectionInactive"; the head, and WaterJet1..5 at the nozzles
//       HoseAnchor         where the hose leaves the head, 0.16 above the head's origin
//     Hose                 LineRenderer of 20 points from the anchor up, with the ribbed hose
//                          material; drawn local to the container (useWorldSpace false)
#include <string>

#include "asset_writer.h"

namespace assetgen {

/// Writes the shower; returns its prefab resource path.
std::string WriteShower(AssetWriter& out);

}  // namespace assetgen
