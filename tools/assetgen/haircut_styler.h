#pragma once
// Builds a customer's starting haircut with the game's own strand logic and writes it
// with the game's preset writer, so the preset format has a single implementation.
//
// How the styling is made: every strand is installed headless exactly as the salon installs
// it, then its control polygon is laid out segment by segment, turning from the direction
// the hair leaves the scalp towards the flow of its region (RegionStyle), with a little
// per-strand variation. The strand's own length rules (ensureMinimumLength, limitLength)
// then fix the segments, and ten frames of the strand's falling step settle it the way a
// comb stroke would.
#include <string>
#include <vector>

#include "asset_writer.h"
#include "customer_builder.h"
#include "customer_look.h"

namespace assetgen {

/// The preset bytes for `strands` on `head` styled by `style`.
std::vector<unsigned char> StyleHaircut(const std::vector<PlacedStrand>& strands,
                                        const HeadShape& head, const HaircutStyle& style);

/// Writes "HairCuts/<name>.bytes" of the customer's haircut.
void WriteHaircut(const std::vector<PlacedStrand>& strands, const CustomerLook& look,
                  AssetWriter& out);

}  // namespace assetgen
