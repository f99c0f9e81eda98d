/*
 * Turns lists of (time, value) keys into JSON curves and writes them as an animation clip.
 */
#include "clip_writer.h"

namespace assetgen {

nlohmann::json Curve(const std::string& property, const ClipKeys& keys) {
    nlohmann::json list = nlohmann::json::array();
    // Each key becomes a two-number array, in the order given; nothing is sorted here.
    for (const auto& [t, v] : keys) list.push_back({Rounded(t), Rounded(v)});
    return {{"path", ""}, {"property", property}, {"keys", list}, {"smooth", true}};
}

std::vector<nlohmann::json> UniformScale(const ClipKeys& keys) {
    return {Curve("localScale.x", keys), Curve("localScale.y", keys), Curve("localScale.z", keys)};
}

// The folder must bring its own trailing slash, as it is joined directly to "Animations/". The
// returned path leaves out ".anim".
std::string WriteClip(AssetWriter& out, const std::string& folder, const std::string& name,
                      float length, const std::string& wrap, std::vector<nlohmann::json> curves) {
    const std::string path = folder + "Animations/" + name;
    out.Json(path + ".anim", {{"name", name},
                              {"length", Rounded(length)},
                              {"wrap", wrap},
                              {"curves", std::move(curves)}});
    return path;
}

}  // namespace assetgen
