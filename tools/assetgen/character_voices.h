#pragma once
// A customer's voice: short sung syllables ("hello", a giggle, "ooh", "wow", ...) at the
// customer's own pitch, in a timbre that follows from it, under "Sounds/character_sounds/"
// (listed in sound_clips.h), and the sound set
// "Characters/<name>_Sounds" whose CharacterSounds entries map the animations that may be
// voiced to those clips:
//   {"soundInformation": [{"animationName": "enter", "soundName": "anton_hello", "delay": 0.4},
//   ...]}
#include "asset_writer.h"
#include "customer_look.h"

namespace assetgen {

void WriteCharacterVoice(const CustomerLook& look, AssetWriter& out);

}  // namespace assetgen
