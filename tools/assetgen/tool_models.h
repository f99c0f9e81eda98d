#pragma once
// Every tool of the table as a prefab under "Tools/" (tool_model.h has the layout of a table
// tool; the shower and the paint cans have their own), and the development scene that shows
// them all, "Scenes/ToolsPreview.json".
#include "asset_writer.h"

namespace assetgen {

void WriteToolModels(AssetWriter& out);

}  // namespace assetgen
