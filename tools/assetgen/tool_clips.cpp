/*
 * Writes the short one-shot animation clips for selecting and deselecting a tool and for opening
 * and closing a lid. The key tables are mostly shapes around 0 and 1, which Curve scales and
 * shifts to the caller's lift, sway, angle or hinge height. WriteClip stores each set of curves,
 * and the paths come back in pairs, with the active or open clip first.
 */
#include "tool_clips.h"

#include <utility>

namespace assetgen {
namespace {

using Keys = std::vector<std::pair<float, float>>;

// Keys as times and values, each value scaled by `scale` and moved by `offset`.
nlohmann::json Curve(const char* property, const Keys& keys, float scale = 1.0f,
                     float offset = 0.0f) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [t, v] : keys) list.push_back({Rounded(t), Rounded(v * scale + offset)});
    return {{"path", ""}, {"property", property}, {"keys", list}, {"smooth", true}};
}

std::string WriteClip(AssetWriter& out, const std::string& folder, const char* name, float length,
                      nlohmann::json curves) {
    // `folder` must end in a slash, and the returned path leaves out the ".anim" extension.
    const std::string path = folder + "Animations/" + name;
    out.Json(path + ".anim", {{"name", name},
                              {"length", Rounded(length)},
                              {"wrap", "clampforever"},
                              {"curves", std::move(curves)}});
    return path;
}

}  // namespace

std::vector<std::string> WriteSelectionClips(AssetWriter& out, const std::string& folder,
                                             const SelectionMotion& motion) {
    // Up past the top, a little back and a last small rise, stretching on the way up and
    // squashing as it stops; the way down lands with a soft squash.
    const Keys rise = {{0.0f, 0.0f}, {0.14f, 1.16f}, {0.27f, 0.93f}, {0.38f, 1.03f}, {0.5f, 1.0f}};
    // Height and width move against each other, which keeps the tool's apparent size: at 0.08 s it
    // is 1.1 tall and 0.93 wide, about 1.02 in area.
    const Keys stretchUp = {
        {0.0f, 1.0f}, {0.08f, 1.1f}, {0.2f, 0.95f}, {0.33f, 1.02f}, {0.5f, 1.0f}};
    const Keys thinUp = {{0.0f, 1.0f}, {0.08f, 0.93f}, {0.2f, 1.04f}, {0.33f, 0.99f}, {0.5f, 1.0f}};
    const Keys swayUp = {{0.0f, 0.0f}, {0.16f, 1.0f}, {0.31f, -0.6f}, {0.44f, 0.2f}, {0.56f, 0.0f}};
    // The length is that of the longest curve, the sway, whose last key is at 0.56.
    const std::string active = WriteClip(
        out, folder, kSelectionActive, 0.56f,
        {Curve("localPosition.y", rise, motion.lift), Curve("localScale.y", stretchUp),
         Curve("localScale.x", thinUp), Curve("localEulerAngles.z", swayUp, motion.sway)});

    // Starts at 0.35 of the lift and dips slightly below rest before settling: a lift of 0.1 gives
    // 0.035, -0.006, 0.0015 and 0.
    const Keys sink = {{0.0f, 0.35f}, {0.16f, -0.06f}, {0.28f, 0.015f}, {0.4f, 0.0f}};
    const Keys squashDown = {{0.0f, 1.0f}, {0.16f, 0.93f}, {0.28f, 1.02f}, {0.4f, 1.0f}};
    const Keys wideDown = {{0.0f, 1.0f}, {0.16f, 1.05f}, {0.28f, 0.99f}, {0.4f, 1.0f}};
    // Holds the tilt at zero, so that a sway cut short by deselecting does not remain.
    const Keys still = {{0.0f, 0.0f}, {0.4f, 0.0f}};
    const std::string inactive =
        WriteClip(out, folder, kSelectionInactive, 0.4f,
                  {Curve("localPosition.y", sink, motion.lift), Curve("localScale.y", squashDown),
                   Curve("localScale.x", wideDown), Curve("localEulerAngles.z", still)});
    return {active, inactive};
}

std::vector<std::string> WriteLidClips(AssetWriter& out, const std::string& folder,
                                       const glm::vec3& hinge, float openDegrees) {
    // Fractions of the opening angle: for 100 degrees the lid swings to 110, back to 94, then 102
    // and rests at 100.
    const Keys flip = {{0.0f, 0.0f}, {0.12f, 1.1f}, {0.21f, 0.94f}, {0.3f, 1.02f}, {0.38f, 1.0f}};
    const Keys hop = {{0.0f, 0.0f}, {0.08f, 0.018f}, {0.2f, 0.0f}, {0.38f, 0.0f}};
    // The curve sets the height itself, not a change to it, so hinge.y is added to keep the lid at
    // its hinge.
    const std::string open = WriteClip(out, folder, kLidOpen, 0.38f,
                                       {Curve("localEulerAngles.x", flip, openDegrees),
                                        Curve("localPosition.y", hop, 1.0f, hinge.y)});

    // These keys are plain degrees, independent of the opening angle; the lid is at its closed
    // angle from the first key and just rattles there.
    const Keys rattle = {
        {0.0f, 0.0f}, {0.06f, -3.0f}, {0.13f, 0.0f}, {0.19f, -1.2f}, {0.26f, 0.0f}};
    const Keys bounce = {
        {0.0f, 0.0f}, {0.06f, 0.012f}, {0.13f, 0.0f}, {0.19f, 0.004f}, {0.26f, 0.0f}};
    const std::string close = WriteClip(
        out, folder, kLidClose, 0.26f,
        {Curve("localEulerAngles.x", rattle), Curve("localPosition.y", bounce, 1.0f, hinge.y)});
    return {open, close};
}

}  // namespace assetgen
