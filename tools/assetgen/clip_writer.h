#pragma once
// Keyframed clips of an object's own transform, as the start screen's props use them: a
// curve per property ("localScale.x", "localPosition.y", "localEulerAngles.z"), smooth keys.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "asset_writer.h"

namespace assetgen {

using ClipKeys = std::vector<std::pair<float, float>>;

/// A smooth curve of the object itself (empty path) through (time, value) keys.
nlohmann::json Curve(const std::string& property, const ClipKeys& keys);
/// The same keys for localScale x, y and z: a uniform scale.
std::vector<nlohmann::json> UniformScale(const ClipKeys& keys);

/// Writes `folder` + "Animations/" + name + ".anim" and returns its resource path. `wrap` is
/// the clip's wrap mode ("once", "loop", "clampforever").
std::string WriteClip(AssetWriter& out, const std::string& folder, const std::string& name,
                      float length, const std::string& wrap, std::vector<nlohmann::json> curves);

}  // namespace assetgen
