#pragma once
// The models of the table tools, one builder each: it writes the tool's meshes through `model`
// and returns the part objects that go into its mainModel (tool_model.h). Sizes are in model
// units, every tool about half a unit across, standing on y = 0 and facing +z.
#include <vector>

#include "scene_node.h"
#include "tool_model.h"

namespace assetgen {

// tool_parts_cutting.cpp
std::vector<SceneNode> CombParts(ToolModel& model);
std::vector<SceneNode> ScissorsParts(ToolModel& model);
std::vector<SceneNode> RazorParts(ToolModel& model);
std::vector<SceneNode> ShaverParts(ToolModel& model);

// tool_parts_bottles.cpp
std::vector<SceneNode> ShampooParts(ToolModel& model);
std::vector<SceneNode> GrowBottleParts(ToolModel& model);
std::vector<SceneNode> ColorSprayParts(ToolModel& model);

// tool_parts_towel.cpp
std::vector<SceneNode> TowelParts(ToolModel& model);

// tool_parts_heat.cpp
std::vector<SceneNode> BlowDryerParts(ToolModel& model);
std::vector<SceneNode> CurlingIronParts(ToolModel& model);
std::vector<SceneNode> StraightenerParts(ToolModel& model);
std::vector<SceneNode> FrizzerParts(ToolModel& model);

// tool_parts_camera.cpp
std::vector<SceneNode> CameraParts(ToolModel& model);

}  // namespace assetgen
