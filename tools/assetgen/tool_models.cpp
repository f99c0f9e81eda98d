/*
 * Writes the table tools, the shower and the paint cans, and hands their prefab paths to the
 * preview scene. The paths keep the order of the table.
 */
#include "tool_models.h"

#include <string>
#include <vector>

#include "tool_paint_cans.h"
#include "tool_parts.h"
#include "tool_shower.h"
#include "tools_preview_scene.h"

namespace assetgen {
namespace {

struct TableTool {
    const char* name;
    ToolBuilder* build;
};

const std::vector<TableTool>& TableTools() {
    static const std::vector<TableTool> tools = {
        {"Comb", CombParts},
        {"Scissors", ScissorsParts},
        {"Razor", RazorParts},
        {"Shaver", ShaverParts},
        {"Shampoo", ShampooParts},
        {"Towel", TowelParts},
        {"BlowDryer", BlowDryerParts},
        {"CurlingIron", CurlingIronParts},
        {"Straightener", StraightenerParts},
        {"Frizzer", FrizzerParts},
        {"GrowBottle", GrowBottleParts},
        {"ColorSpray", ColorSprayParts},
        {"Camera", CameraParts},
    };
    return tools;
}

}  // namespace

void WriteToolModels(AssetWriter& out) {
    std::vector<std::string> tools;
    for (const TableTool& tool : TableTools()) {
        // A new model for each tool, so the bounds of one do not leak into the collider of the
        // next.
        ToolModel model(out, tool.name);
        tools.push_back(WriteTableTool(model, tool.build(model)));
    }
    // On the preview's top shelf the shower hangs after the cutting tools.
    tools.insert(tools.begin() + 4, WriteShower(out));
    WriteToolsPreview(out, tools, WritePaintCans(out));
}

}  // namespace assetgen
