#pragma once
// The loops the street objects carry under "Sounds/OutdoorSounds/": a car's soft engine hum,
// the bus's deeper one and a cyclist's bell; and what each one says when a child taps it
// through the window: a honk, a hoot, a ring, a hello, a woof.
#include <string>

#include "asset_writer.h"

namespace assetgen {

void WriteStreetSounds(AssetWriter& out);
/// The clip the street figure `name` answers a tap with ("Sounds/OutdoorSounds/..."); empty
/// for a figure without one.
std::string GreetingSoundFor(const std::string& name);

}  // namespace assetgen
