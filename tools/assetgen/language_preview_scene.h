#pragma once
// "Scenes/LanguagePreview.json", a development look at the texts in both languages
// (strandsalon --scene LanguagePreview [--lang zh|en]): sample lines of Chinese and English
// in the system font at several sizes, a line bound to the table, and the language button
// (shown on the "hw" channel, so under a Chinese locale).
#include "asset_writer.h"

namespace assetgen {

void WriteLanguagePreview(AssetWriter& out);

}  // namespace assetgen
