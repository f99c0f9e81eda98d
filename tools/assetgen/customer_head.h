#pragma once
// The head of a customer: skull with the scalp and cheeks painted in, ears and a soft
// outline on the "head" object, and under "face" the parts the character animation moves
// by name ("l_eyeball", "l_eyebrow", "l_over_eye", "l_under_eye", their "r_" twins). "l_" is
// the customer's own left, on the +x side. Eyelids rest almost open at a local y scale of
// kLidRestScale and close at 1.
#include "asset_writer.h"
#include "customer_look.h"
#include "scene_node.h"

namespace assetgen {

inline constexpr float kLidRestScale = 0.07f;

/// Rest placement (x, y) of the face parts in their parents' space, shared by the head and
/// the clips that key these parts every frame.
struct FaceRig {
    static constexpr float kEyeX = 0.15f;  // l_ eye at +x, r_ eye at -x
    static constexpr float kEyeY = 0.02f;
    static constexpr float kEyeballDrop = 0.006f;
    static constexpr float kBrowAbove = 0.135f;
    static constexpr float kLidFromCentre = 0.082f;
    /// "mouth" (the grin) and "mouth_round" (an "ooh", hidden at rest) sit here on the face.
    static constexpr float kMouthY = -0.22f;
};

/// The "head" object (at the head's centre) with its meshes and face parts; hair and
/// colliders are added by the caller.
SceneNode BuildHead(const CustomerLook& look, AssetWriter& out);

}  // namespace assetgen
