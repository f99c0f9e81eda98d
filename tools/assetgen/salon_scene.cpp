/*
 * Assembles the salon scene and writes it as one JSON file. The helpers here make the camera rig,
 * the looping sounds and the scissors trail; other builders supply the scenery, tools and effects,
 * writing their own assets on the way. WriteSalonScene collects the nodes in a list, converts them
 * to JSON, appends the objects of separate part files and writes the scene last. Components refer
 * to objects by number, so ids have to be distinct across the builders.
 */
#include "salon_scene.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>

#include "blowdry_air.h"
#include "heat_and_spray_effects.h"
#include "peeking_cat.h"
#include "salon_backdrop.h"
#include "salon_navigation.h"
#include "salon_surroundings.h"
#include "scene_node.h"
#include "tools_table_scene.h"

namespace assetgen {
namespace {

constexpr int kCameraHolderId = 1;
// Navigation takes 950 and 951. The sounds count up from 100, so both ranges need room to grow
// without meeting another builder's ids.
constexpr int kNavigationFirstId = 950;
constexpr int kToolAreaLayer = 10;
constexpr const char* kTrailMaterial = "Materials/ScissorsTrail";

// The tools table pans the view by moving the camera holder: what has to stay with the
// customer, whom the salon set-up seats under the holder, is there too.
SceneNode CameraRig(AssetWriter& out) {
    SceneNode holder("CameraHolder", kCameraHolderPosition);
    holder.id = kCameraHolderId;
    SceneNode camera("MainCamera");
    camera.tag = "MainCamera";
    // The culling mask of -1 has all bits set. The cached layers are a bit mask as well, so the
    // layer number 8 is shifted to 256 rather than passed as it is.
    camera.Component("Camera", {{"fieldOfView", 60.0},
                                {"nearClipPlane", 0.1},
                                {"farClipPlane", 50.0},
                                {"clearFlags", 0},
                                {"backgroundColor", {0.94, 0.98, 0.96, 1.0}},
                                {"depth", 0.0},
                                {"cullingMask", -1},
                                {"cachedLayers", 1 << kBackdropLayer},
                                {"redrawOnlyChanges", true},
                                {"joinSmallDraws", true}});
    holder.Add(std::move(camera));

    SceneNode chair = BuildSalonChair(out);
    // The chair is built in world units but becomes a child of the holder. Subtracting the
    // holder's position leaves it where it was modelled; the tool area below is converted in the
    // same way.
    chair.position -= kCameraHolderPosition;
    holder.Add(std::move(chair));

    // Behind the customer: touch rays pass the head collider (layer 2) and land here.
    SceneNode toolArea("UseToolCollider", glm::vec3(0.0f, 1.95f, -1.1f) - kCameraHolderPosition);
    toolArea.layer = kToolAreaLayer;
    // The box spans y from 0.7 to 3.2 in the world and lies just behind the chair's back, which is
    // at z = -0.95.
    toolArea.Box(glm::vec3(0.0f), {3.4f, 2.5f, 0.1f});
    holder.Add(std::move(toolArea));
    return holder;
}

// Scene sources of ToolSounds: field name, object name, looping clip. They all play at
// volume 1: the tool-sound fades leave a source at 1, so each loop's level is in its clip.
struct LoopSource {
    const char* field;
    const char* object;
    const char* clip;
};
constexpr LoopSource kLoopSources[] = {
    {"razor", "ShaverMotorSound", "Sounds/shave_motor_loop"},
    {"blowDry", "BlowDrySound", "Sounds/hairdry_loop"},
    {"shower", "ShowerSound", "Sounds/shower_loop"},
    {"grow", "GrowSound", "Sounds/grow_loop"},
    {"spray", "SpraySound", "Sounds/spray_loop"},
    {"curl", "CurlSound", "Sounds/curl_loop"},
    {"straighten", "StraightenSound", "Sounds/straightener_loop"},
    {"frizz", "FrizzSound", "Sounds/frizz_loop"},
    {"shampoo", "ShampooSound", "Sounds/shampoo_loop"},
    {"showerHitsHead", "ShowerHitsHeadSound", "Sounds/shower_hits_head_loop"},
};

SceneNode SoundRig() {
    SceneNode sounds("Sounds");
    nlohmann::json fields = nlohmann::json::object();
    int id = 100;
    for (const LoopSource& s : kLoopSources) {
        SceneNode source(s.object);
        source.id = id;
        source.Component(
            "AudioSource",
            {{"clip", s.clip}, {"loop", true}, {"volume", 1.0}, {"playOnAwake", false}});
        sounds.Add(std::move(source));
        // The increment comes after the Ref is made, so the field gets the id just given to the
        // source. Ten rows use 100 to 109.
        fields[s.field] = Ref(id++, "AudioSource");
    }
    sounds.Component("ToolSounds", fields);
    return sounds;
}

SceneNode ScissorsTrail() {
    SceneNode trail("ScissorsTrailRenderer");
    trail.Component("TrailRenderer", {{"time", 0.15},
                                      {"startWidth", 0.035},
                                      {"endWidth", 0.0},
                                      {"startColor", {1.0, 1.0, 1.0, 0.8}},
                                      {"endColor", {0.8, 0.9, 1.0, 0.0}},
                                      {"material", kTrailMaterial}});
    return trail;
}

// A whole tree on the backdrop layer. What moves in front of it (the street's cars and people,
// made at run time on their own layers) is drawn over the picture and behind its depth.
SceneNode OnBackdropLayer(SceneNode node) {
    node.layer = kBackdropLayer;
    // The layer is set on each node separately, so the walk goes down through the children. A
    // child is moved out and the returned node is put back in its place.
    for (SceneNode& child : node.children) child = OnBackdropLayer(std::move(child));
    return node;
}

void AppendSceneParts(const std::filesystem::path& folder, nlohmann::json& objects) {
    std::error_code ec;
    std::vector<std::filesystem::path> parts;
    // With the error code, a folder that is absent yields an empty range instead of an exception,
    // so the scene is written without parts.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") parts.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the output the same from run to run.
    std::sort(parts.begin(), parts.end());
    for (const auto& file : parts) {
        std::ifstream in(file);
        // With exceptions turned off, broken JSON gives a discarded value, which is not an object
        // and is skipped below.
        const nlohmann::json part = nlohmann::json::parse(in, nullptr, false);
        // The order of the tests matters: indexing a const object by a key it lacks is undefined,
        // so contains must come first.
        if (!part.is_object() || !part.contains("objects") || !part["objects"].is_array()) {
            std::fprintf(stderr, "assetgen: skipping scene part %s: no \"objects\" list\n",
                         file.string().c_str());
            continue;
        }
        for (const nlohmann::json& o : part["objects"]) objects.push_back(o);
    }
}

}  // namespace

void WriteSalonScene(AssetWriter& out) {
    out.Json(
        std::string(kTrailMaterial) + ".mat",
        {{"shader", "Unlit/Transparent"}, {"color", {1.0, 1.0, 1.0, 0.9}}, {"renderQueue", 3100}},
        2);

    std::vector<SceneNode> objects;
    SceneNode cameraRig = CameraRig(out);
    // The tools table is built from the rig while the rig is still a local; the next line moves it
    // away, so the two cannot be swapped. The table itself joins the list further down.
    SceneNode toolsTable = BuildToolsTable(out, cameraRig, kCameraHolderId);
    objects.push_back(std::move(cameraRig));

    SceneNode setup("SetupScene");
    setup.Component("SetupScene",
                    {{"cameraHolder", Ref(kCameraHolderId)}, {"IgnoreHaircut", false}});
    setup.Component("StyleKeeper");
    objects.push_back(std::move(setup));

    SceneNode restore("RestoreSkinnedMeshes");
    restore.Component("RestoreSkinnedMeshes");
    objects.push_back(std::move(restore));

    objects.push_back(SoundRig());
    objects.push_back(ScissorsTrail());
    objects.push_back(CurlSteamParticle());
    objects.push_back(SprayColorParticle());
    objects.push_back(SceneNode("BubbleParticlesHolder"));
    for (SceneNode& effect : BlowdryParticleNodes()) objects.push_back(std::move(effect));
    // Moving these two trees to the backdrop layer matches them with the camera's cachedLayers
    // mask. An object that moves does not belong there, which is why the cat is added without it.
    objects.push_back(OnBackdropLayer(BuildSalonBackdrop(out)));
    objects.push_back(OnBackdropLayer(BuildSurroundings(out)));
    objects.push_back(BuildPeekingCat(out));
    objects.push_back(std::move(toolsTable));
    objects.push_back(BuildToolInHandPicture());
    for (SceneNode& node : BuildSalonNavigation(out, kNavigationFirstId))
        objects.push_back(std::move(node));

    nlohmann::json list = nlohmann::json::array();
    for (const SceneNode& o : objects) list.push_back(o.ToJson());
    // Parts are appended after the objects built here and before the file is written, so their
    // objects come last in the list.
    AppendSceneParts(out.root() / "Scenes" / "SalonParts", list);
    out.Json("Scenes/Salon.json", {{"objects", list}}, 1);
}

}  // namespace assetgen
