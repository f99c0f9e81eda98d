#pragma once
// The models of the table tools, one builder each: it writes the tool's meshes through `model`
// and returns the part objects that go into its mainModel (tool_model.h). Sizes are in model
// units, every tool about half a unit across, standing on y = 0 and facing +z.
#include <vector>

#include "scene_node.h"
#include "tool_model.h"

namespace assetgen {

/// Writes a tool's meshes and returns the parts of its mainModel.
using ToolBuilder = std::vector<SceneNode>(ToolModel& model);

// tool_parts_cutting.cpp
ToolBuilder CombParts, ScissorsParts, RazorParts, ShaverParts;
// tool_parts_bottles.cpp
ToolBuilder ShampooParts, GrowBottleParts, ColorSprayParts;
// tool_parts_towel.cpp
ToolBuilder TowelParts;
// tool_parts_heat.cpp
ToolBuilder BlowDryerParts, CurlingIronParts, StraightenerParts, FrizzerParts;
// tool_parts_camera.cpp
ToolBuilder CameraParts;

}  // namespace assetgen
