/*
 * Turns each street figure into assets: its meshes, its looping idle clip and an object template
 * that ties them together. WriteStreetObjects writes the shared material and the sounds, then
 * sends every figure through WritePrefab. Along the way it collects the names by lane and the tap
 * greetings, and hands both back to the caller.
 */
#include "street_objects.h"

#include "mesh_shapes.h"
#include "scene_node.h"
#include "street_figures.h"
#include "street_sounds.h"

namespace assetgen {
namespace {

constexpr const char* kStreetMaterial = "Materials/OutdoorStreet";
constexpr int kBodyId = 1;

// The figure's object template: the OutdoorObject on the root, the tinted "Body" below it with
// the parts and their "idle" clip, and the untinted "Lights" beside it.
void WritePrefab(AssetWriter& out, const StreetFigure& f) {
    const std::string folder = "OutdoorObjects/" + f.name + "/";
    SceneNode body("Body");
    // The id is what the OutdoorObject's "mesh" reference on the root resolves to, so the two must
    // keep using the same constant.
    body.id = kBodyId;
    body.Mesh(WriteMeshAsset(out, folder + "Body", f.body), kStreetMaterial);
    // A part's name serves as node name, mesh file name and curve path, so it must be unique
    // within the figure and match its idle curves; a part called "Body" or "Lights" would share a
    // mesh path with those.
    for (const StreetPart& p : f.parts) {
        SceneNode part(p.name, p.at);
        part.Mesh(WriteMeshAsset(out, folder + p.name, p.mesh), kStreetMaterial);
        body.Add(std::move(part));
    }
    const std::string clip = folder + "idle";
    out.Json(clip + ".anim", {{"name", "idle"},
                              {"length", Rounded(f.idleLength)},
                              {"wrap", "loop"},
                              {"curves", f.idleCurves}});
    body.Component("Animation", {{"clip", clip}, {"playAutomatically", true}});

    SceneNode root(f.name);
    root.Add(std::move(body));
    // Figures without lights, such as the people and the cyclist, get neither the node nor the
    // mesh asset.
    if (!f.lights.vertices.empty()) {
        SceneNode lights("Lights");
        lights.Mesh(WriteMeshAsset(out, folder + "Lights", f.lights), kStreetMaterial);
        root.Add(std::move(lights));
    }
    root.Component("OutdoorObject", {{"speed", f.speed},
                                     {"zOffsetLeft", f.zLeft},
                                     {"zOffsetRight", f.zRight},
                                     {"soundClip", f.sound},
                                     {"mesh", Ref(kBodyId)}});
    out.Json("OutdoorObjects/" + f.name + ".json", {{"root", root.ToJson()}}, 1);
}

}  // namespace

StreetObjects WriteStreetObjects(AssetWriter& out) {
    out.Json(std::string(kStreetMaterial) + ".mat",
             {{"shader", "Unlit/Opaque"}, {"color", {1.0, 1.0, 1.0, 1.0}}}, 2);
    WriteStreetSounds(out);
    StreetObjects names;
    auto add = [&](const StreetFigure& f, std::vector<std::string>& lane) {
        WritePrefab(out, f);
        lane.push_back(f.name);
        const std::string greeting = GreetingSoundFor(f.name);
        if (!greeting.empty())
            names.greetings.push_back({{"resourceName", f.name}, {"sound", greeting}});
    };
    for (const StreetFigure& f : StreetCars()) add(f, names.cars);
    for (const StreetFigure& f : StreetPeople()) add(f, names.pedestrians);
    return names;
}

}  // namespace assetgen
