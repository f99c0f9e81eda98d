#pragma once
// The clips of the table tools, written under "<folder>Animations/":
// - "ToolSelectionActive" and "ToolSelectionInactive" for a tool's modelHolder (resting at the
//   origin): the picked tool pops up out of the table with a springy bounce and a happy sway,
//   and sinks back with a soft landing;
// - "color_can_open" and "color_can_close" for a paint can's lid, whose object sits on the
//   hinge at the back of the lid: the lid flips up and back about x with a bounce, showing
//   its paint-coated underside to the camera, and drops shut with a rattle.
// Every clip holds its last pose ("clampforever"): a cross-fade from one to the other of a
// pair then blends from where the part is, not from its rest pose. The lid is stopped before
// it closes, so "color_can_close" starts shut.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "asset_writer.h"

namespace assetgen {

inline constexpr const char* kSelectionActive = "ToolSelectionActive";
inline constexpr const char* kSelectionInactive = "ToolSelectionInactive";
inline constexpr const char* kLidOpen = "color_can_open";
inline constexpr const char* kLidClose = "color_can_close";

struct SelectionMotion {
    float lift = 0.12f;  // how far the picked tool rises, model units
    float sway = 5.0f;   // degrees of the sway about z
};

/// Writes the two selection clips; returns their resource paths, active first.
std::vector<std::string> WriteSelectionClips(AssetWriter& out, const std::string& folder,
                                             const SelectionMotion& motion);
/// Writes the two lid clips for a lid resting at `hinge` that opens by `openDegrees` about x
/// (negative: backwards); returns their resource paths, open first.
std::vector<std::string> WriteLidClips(AssetWriter& out, const std::string& folder,
                                       const glm::vec3& hinge, float openDegrees);

}  // namespace assetgen
