/*
 * Builds a wall shelf and a radio that can hop and send up notes, and writes their meshes and
 * animation clips. Curve and WriteClip turn lists of time and value pairs into clip files, whose
 * paths the Animation components refer to. Notes supplies a child of the radio, so it moves and
 * scales with it, and the Radio component finds that child by its id. Geometry is in the radio's
 * own units; kRadioScale enlarges it both in the node and in the hop's keys.
 */
#include "salon_radio.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "materials.h"
#include "mesh_shapes.h"
#include "salon_backdrop.h"

namespace assetgen {
namespace {

using Keys = std::vector<std::pair<float, float>>;

// Beside the clock's ids (200 up) and below the tools table's (300 up).
constexpr int kNotesId = 210;
constexpr float kRadioScale = 1.3f;
// The shelf hangs low enough for the scaled radio: the antenna ends at 0.78 + 1.3 * 0.505, about
// 1.44, below the window opening at 1.5.
const glm::vec3 kShelfAt{kWindowLeft + 0.87f, kWindowBottom - 0.72f, kWallZ + 0.12f};
constexpr const char* kFolder = "Salon/Radio/";

nlohmann::json Curve(const std::string& path, const char* property, const Keys& keys,
                     bool smooth = true) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [t, v] : keys) list.push_back({Rounded(t), Rounded(v)});
    return {{"path", path}, {"property", property}, {"keys", list}, {"smooth", smooth}};
}

std::string WriteClip(AssetWriter& out, const char* name, float length, const char* wrap,
                      nlohmann::json curves) {
    // The returned path has no extension, and that is the form the Animation components are given;
    // only the file itself gets ".anim".
    const std::string path = std::string(kFolder) + name;
    out.Json(path + ".anim", {{"name", name},
                              {"length", Rounded(length)},
                              {"wrap", wrap},
                              {"curves", std::move(curves)}});
    return path;
}

MeshData RadioMesh() {
    // The origin is the middle of the bottom edge, so the radio stands on its position and a
    // squash keeps its base in place. Details sit 0.005 to 0.007 in front of the case.
    MeshData m = RoundedRect({0, 0.15f, 0}, {0.5f, 0.3f}, 0.07f, Solid(Rgb(255, 150, 90)));
    m.Append(FlatEllipse({-0.11f, 0.14f, 0.005f}, {0.09f, 0.09f}, Solid(Rgb(90, 70, 80))));
    for (int i = 0; i < 6; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 6.0f;
        m.Append(FlatEllipse({-0.11f + 0.05f * std::cos(a), 0.14f + 0.05f * std::sin(a), 0.007f},
                             {0.012f, 0.012f}, Solid(Rgb(150, 130, 140))));
    }
    m.Append(RoundedRect({0.11f, 0.19f, 0.005f}, {0.18f, 0.07f}, 0.02f, Solid(Rgb(255, 245, 200))));
    for (float x : {0.07f, 0.15f})
        m.Append(FlatEllipse({x, 0.09f, 0.005f}, {0.025f, 0.025f}, Solid(Rgb(120, 90, 80))));
    m.Append(Polygon({0.14f, 0.3f, -0.01f},
                     {{0.0f, 0.0f}, {0.015f, 0.0f}, {0.1f, 0.2f}, {0.09f, 0.205f}},
                     Solid(Rgb(150, 150, 160))));
    return m;
}

MeshData ShelfMesh() {
    const glm::vec3 wood = Rgb(215, 160, 110);
    // The board's upper face is at y = 0, so the shelf and the radio can share one position.
    MeshData m = RoundedRect({0, -0.03f, 0}, {0.95f, 0.06f}, 0.025f, Solid(wood));
    for (float x : {-0.33f, 0.33f})
        m.Append(Polygon({x, -0.06f, -0.01f}, {{-0.04f, 0.0f}, {0.04f, 0.0f}, {0.04f, -0.12f}},
                         Solid(wood * 0.85f)));
    return m;
}

// A quaver: a round head with a stem and a flag.
MeshData NoteMesh(const glm::vec3& colour) {
    MeshData m = FlatEllipse({0, 0, 0}, {0.045f, 0.035f}, Solid(colour));
    // The stem's right edge is at 0.035 + 0.009 = 0.044, where the flag starts.
    m.Append(RoundedRect({0.035f, 0.08f, 0}, {0.018f, 0.16f}, 0.009f, Solid(colour)));
    m.Append(Polygon({0.044f, 0.16f, 0}, {{0.0f, 0.0f}, {0.0f, -0.05f}, {0.06f, -0.07f}},
                     Solid(colour)));
    return m;
}

// Three notes rise from the speaker in turn, swaying and growing, and shrink away at the top.
SceneNode Notes(AssetWriter& out) {
    SceneNode notes("Notes", {-0.11f, 0.22f, 0.05f});
    notes.id = kNotesId;
    notes.active = false;  // shown while the radio plays
    const glm::vec3 colours[] = {Rgb(255, 90, 140), Rgb(90, 170, 255), Rgb(255, 200, 50)};
    constexpr float kLength = 2.4f;
    nlohmann::json curves = nlohmann::json::array();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Note" + std::to_string(i + 1);
        SceneNode note(name);
        // Size 0 keeps a note out of sight until its scale curves take over.
        note.scale = glm::vec3(0.0f);
        note.Mesh(WriteMeshAsset(out, kFolder + name, NoteMesh(colours[i])), kOpaqueMaterial);
        notes.Add(std::move(note));
        // Each note's cycle is the clip's, a third later than the one before: it is back at
        // the speaker at `wrap`, where it jumps from the top while it is too small to see.
        const float shift = kLength * static_cast<float>(i) / 3.0f;
        // The time at which this note is at the speaker: 0, 1.6 and 0.8 for the three notes. The
        // fmod turns the first note's 2.4 into 0.
        const float wrap = std::fmod(kLength - shift, kLength);
        Keys rise, sway, size;
        // Adds one key to all three curves, with f as the part of the rise completed. A note
        // climbs 0.45, sways twice around its own column and is largest at f = 0.5, with size 0 at
        // both ends.
        auto key = [&](float t, float f) {
            rise.emplace_back(t, 0.45f * f);
            sway.emplace_back(t, 0.06f * std::sin(f * 12.566f) + 0.05f * static_cast<float>(i - 1));
            size.emplace_back(t, std::sin(f * 3.14159f));
        };
        for (int k = 0; k < 8; ++k) {
            const float f = static_cast<float>(k) / 8.0f;
            key(std::fmod(wrap + f * kLength, kLength), f);
        }
        // The end of the rise comes 0.001 before the restart, so the jump down falls between two
        // keys. For the first note it is the end of the clip instead.
        key(wrap > 0.0f ? wrap - 0.001f : kLength, 1.0f);
        if (wrap > 0.0f) {
            // A note that is under way when the clip loops needs the same pose at both ends. The
            // second note is at f = 0.8 / 2.4, a third of its rise, at time 0 and at 2.4.
            key(0.0f, shift / kLength);
            key(kLength, shift / kLength);
        }
        // The fmod puts later keys before earlier ones: the second note's times run 1.6, 1.9, 2.2,
        // 0.1 and so on. Sorting the pairs orders them by time.
        for (Keys* keys : {&rise, &sway, &size}) std::sort(keys->begin(), keys->end());
        // Straight between keys: a smooth curve would overshoot the jump.
        curves.push_back(Curve(name, "localPosition.y", rise, false));
        curves.push_back(Curve(name, "localPosition.x", sway, false));
        curves.push_back(Curve(name, "localScale.x", size, false));
        curves.push_back(Curve(name, "localScale.y", size, false));
    }
    const std::string clip = WriteClip(out, "radio_notes", kLength, "loop", std::move(curves));
    notes.Component("Animation", {{"clip", clip}, {"playAutomatically", true}});
    return notes;
}

}  // namespace

std::vector<SceneNode> BuildRadio(AssetWriter& out) {
    SceneNode shelf("RadioShelf", kShelfAt);
    shelf.Mesh(WriteMeshAsset(out, std::string(kFolder) + "Shelf", ShelfMesh()), kOpaqueMaterial);

    SceneNode radio("Radio", kShelfAt + glm::vec3(0.0f, 0.0f, 0.02f));
    radio.scale = glm::vec3(kRadioScale);
    radio.tag = "GUI";  // a button of its own: touches on it are not the customer's
    radio.Mesh(WriteMeshAsset(out, std::string(kFolder) + "Body", RadioMesh()), kOpaqueMaterial);
    radio.Box({0.0f, 0.15f, 0.0f}, {0.5f, 0.32f, 0.2f});
    radio.Component(
        "AudioSource",
        {{"clip", "Sounds/radio_music"}, {"loop", true}, {"volume", 0.5}, {"playOnAwake", false}});
    // A tap makes it hop: squash, jump with a little wiggle, land.
    const float s = kRadioScale;
    const std::string hop = WriteClip(
        out, "button_select", 0.45f, "once",
        {Curve("", "localScale.y",
               {{0.0f, s}, {0.07f, s * 0.82f}, {0.18f, s * 1.12f}, {0.3f, s * 0.94f}, {0.45f, s}}),
         Curve("", "localScale.x",
               {{0.0f, s}, {0.07f, s * 1.12f}, {0.18f, s * 0.92f}, {0.3f, s * 1.04f}, {0.45f, s}}),
         Curve("", "localEulerAngles.z",
               {{0.0f, 0.0f}, {0.14f, 6.0f}, {0.26f, -4.0f}, {0.36f, 1.5f}, {0.45f, 0.0f}})});
    radio.Component("Animation", {{"clips", {hop}}, {"playAutomatically", false}});
    radio.Add(Notes(out));
    radio.ComponentOnceRegistered("Radio", {{"notes", Ref(kNotesId)}});
    std::vector<SceneNode> nodes;
    nodes.push_back(std::move(shelf));
    nodes.push_back(std::move(radio));
    return nodes;
}

}  // namespace assetgen
