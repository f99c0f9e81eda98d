#pragma once
// "Scenes/CharacterCarousel.json", a development look at choosing a customer
// (strandsalon --scene CharacterCarousel): every customer's live preview framed on a swipe
// carousel, the tip card and a row of name buttons. A tap on a photo spins it and opens
// "CharacterInstanceTest", which this writes too; a name button seats that customer in the salon.
#include "asset_writer.h"

namespace assetgen {

void WriteCharacterCarouselScene(AssetWriter& out);

}  // namespace assetgen
