#pragma once
// A keyframed animation asset: float curves on channels (local position, rotation as Euler
// degrees, scale, colour) of objects named by a path of child names below the object that
// carries the Animation player ("Head/Eyes/EyeL", or "" for that object itself). Colour
// channels reach a component of the target that implements AnimatedColor.
//
// Stored as JSON in files ending ".anim", loaded through Resources once RegisterLoader ran:
//
//   {"name": "Blink", "length": 0.3, "wrap": "once",
//    "curves": [{"path": "Eyes/EyeL", "property": "localScale.y",
//                "keys": [[0, 1], [0.15, 0.1], [0.3, 1]], "smooth": false}]}
//
// Properties: localPosition.x|y|z, localEulerAngles.x|y|z (also written localRotation.x|y|z;
// degrees), localScale.x|y|z, color.r|g|b|a. Rotation channels are interpolated and blended as
// Euler degrees, each channel on its own, so a key of 360 turns a whole revolution as written.
// "wrap" is once (default), loop, pingpong or clampforever; "length" defaults to the last key.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_curve.h"

namespace engine {

enum class WrapMode {
    Once,          ///< plays to the end, then stops (keeping the last pose)
    Loop,          ///< starts over at the end
    PingPong,      ///< runs forward and back
    ClampForever,  ///< plays to the end and holds the last pose, still playing
};

/// The animated channels, in the order poses store them.
enum class AnimChannel {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
};
inline constexpr int kAnimChannelCount = 13;

/// "localScale.y" and the like; empty for an unknown property.
std::optional<AnimChannel> ParseAnimChannel(std::string_view property);
std::optional<WrapMode> ParseWrapMode(std::string_view name);

struct ClipCurve {
    std::string path;
    AnimChannel channel;
    AnimationCurve curve;
};

class AnimationClip {
  public:
    std::string name;
    /// Seconds; the clip's time runs from 0 to this.
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<ClipCurve> curves;

    /// Reads the JSON form. A malformed file is null with a warning naming `source`; a curve
    /// with an unknown property or bad keys is skipped with a warning, the rest is kept.
    static std::shared_ptr<AnimationClip> FromJson(std::string_view text,
                                                   std::string_view source = "clip");
    /// Reads a .anim file; a clip without a name is named after the file.
    static std::shared_ptr<AnimationClip> Load(const std::filesystem::path& file);
    /// Makes Resources::Load<AnimationClip> read ".anim" files.
    static void RegisterLoader();
};

}  // namespace engine
