#include "tool_models.h"

#include <functional>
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
    std::function<std::vector<SceneNode>(ToolModel&)> build;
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
        ToolModel model(out, tool.name);
        tools.push_back(WriteTableTool(model, tool.build(model)));
    }
    // The shower hangs on the first page beside the comb and the scissors.
    tools.insert(tools.begin() + 4, WriteShower(out));
    WriteToolsPreview(out, tools, WritePaintCans(out));
}

}  // namespace assetgen
