#pragma once
// "Scenes/ToolsPreview.json", a development look at the tool models
// (strandsalon --scene ToolsPreview): the table tools on two shelves seen the way the salon
// camera sees its table, the paint cans on a third, and one more comb at the end of the top
// shelf that pops up as if picked, its "ToolSelectionActive" playing from the start.
#include <string>
#include <vector>

#include "asset_writer.h"

namespace assetgen {

/// `tools` and `cans` are prefab resource paths, in shelf order.
void WriteToolsPreview(AssetWriter& out, const std::vector<std::string>& tools,
                       const std::vector<std::string>& cans);

}  // namespace assetgen
