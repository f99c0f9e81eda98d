#pragma once
// The salon's synthesized sounds, under the names the game plays them by: tool pick-ups
// ("<tool>_select"), strokes ("comb_action_01", "scissors_action", ...), the loops of the
// tool sound sources, the clipper's cutting loop, shampoo bubble pops and the customer's
// entrance chime. Written as "Sounds/<name>.wav".
#include "asset_writer.h"

namespace assetgen {

void WriteToolSounds(AssetWriter& out);

}  // namespace assetgen
