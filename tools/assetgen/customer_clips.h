#pragma once
// The clips a customer's animation player holds, by the names the character animation asks
// for: "enter" (played on creation), "idle1".."idle3", "blink", "reaction1", the tool
// reactions ("blowdry", "razor_start", "razor", "shower_start", "shower", "style_start",
// "style", "face_spray_start", "face_spray"), "photo_faces" and "select". Every clip but
// "blink" keys the head, face, eyeballs and eyebrows on every frame, so the offsets the
// followers add on top of the pose never pile up. Written under
// "Characters/<name>/Animations/".
#include "asset_writer.h"
#include "customer_look.h"
#include "scene_node.h"

namespace assetgen {

/// Writes the clips and gives `root` its Animation player, starting with "enter".
void AddCustomerClips(SceneNode& root, const CustomerLook& look, AssetWriter& out);

}  // namespace assetgen
