#pragma once
// What the salon window, clock and radio are made of: the street view behind the window
// ("OutdoorWalls" with the sky, "OutsideObjects" trees and lamps, "OutsideSign"; each with a
// material of its own that the clock tints by the time of day; the walls carry the road), the
// spawner "Street" with its cars and people, the wall "Clock" with "HoursArm" and
// "MinutesArm", and the "Radio" on its shelf (salon_radio.h).
#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

SceneNode BuildSurroundings(AssetWriter& out);

}  // namespace assetgen
