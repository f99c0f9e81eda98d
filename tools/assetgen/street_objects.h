#pragma once
// What passes the salon window: cars and people under "OutdoorObjects/", each an object
// template with an OutdoorObject (speed, the depths of its two directions, its looping sound
// under "Sounds/OutdoorSounds/" and the part the time of day tints) and a child "Body" with
// the mesh. Feet and wheels are at the object's origin.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "asset_writer.h"

namespace assetgen {

struct StreetObjects {
    std::vector<std::string> cars;
    std::vector<std::string> pedestrians;
    /// What each answers a tap with: the StreetGreeting's "answers".
    nlohmann::json greetings = nlohmann::json::array();
};

/// The street's road depth band: cars drive between these depths, people walk behind them.
inline constexpr float kStreetY = 1.62f;

StreetObjects WriteStreetObjects(AssetWriter& out);

}  // namespace assetgen
