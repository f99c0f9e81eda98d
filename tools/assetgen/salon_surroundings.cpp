/*
 * Builds the scene nodes around the salon: the view through the window, the street spawner, the
 * wall clock and the radio. BuildSurroundings is the entry point; it has the mesh functions make
 * flat coloured pieces, writes them as assets and hangs them under one node. Small steps in z
 * layer the pieces, a larger z being nearer the camera. The clock reaches outdoor nodes built
 * elsewhere by shared ids, and lamp posts and bulbs, though in different meshes, take their place
 * from the same function.
 */
#include "salon_surroundings.h"

#include <cmath>

#include "mesh_shapes.h"
#include "salon_backdrop.h"
#include "salon_radio.h"
#include "street_objects.h"

namespace assetgen {
namespace {

// References between nodes are written as these numbers, so each must stay unique in the scene and
// below 1000, where the ids of the hand-written scene parts begin.
constexpr int kHoursArmId = 200, kMinutesArmId = 201, kOutdoorWallsId = 202,
              kOutsideObjectsId = 203, kOutsideSignId = 204, kStreetId = 205;
// From back to front the layers are sky -4.7, houses -4.6, pavement -4.45, trees and lamps -4.42,
// road -3.68.
constexpr float kFacadeZ = -4.6f, kTreeZ = -4.42f;
constexpr int kHouses = 5, kTrees = 4;

float HouseX(int i) {
    return -6.6f + 1.55f * static_cast<float>(i);
}
// The remainder goes 0, 2, 1, 0, 2 over the five houses, giving heights 1.7, 2.6, 2.15, 1.7 and
// 2.6, so no two neighbours match.
float HouseHeight(int i) {
    return 1.7f + 0.45f * static_cast<float>((i * 2) % 3);
}
float TreeX(int i) {
    return -6.0f + 1.9f * static_cast<float>(i);
}
// A lamp stands beside each tree.
float LampX(int i) {
    return TreeX(i) + 0.95f;
}

// The street lies at about the camera's height, where flat ground would be seen edge-on, so
// the road and the pavement are upright bands: the road's before the cars, the pavement's
// behind the people, whose feet and wheels stand on their top edges.
MeshData RoadMesh() {
    // The pavement's top edge lies at kStreetY + 0.1, half of 0.3 above its centre; the darker
    // strip ends at the same height, 0.01 nearer the camera. The road further down ends at exactly
    // kStreetY.
    MeshData m = GridPanel({-3.5f, kStreetY - 0.05f, -4.45f}, {11.0f, 0, 0}, {0, 0.3f, 0}, 1, 1,
                           Solid(Rgb(225, 218, 208)));
    m.Append(GridPanel({-3.5f, kStreetY + 0.09f, -4.44f}, {11.0f, 0, 0}, {0, 0.02f, 0}, 1, 1,
                       Solid(Rgb(190, 182, 172))));
    m.Append(GridPanel({-3.5f, kStreetY - 0.25f, -3.68f}, {11.0f, 0, 0}, {0, 0.5f, 0}, 1, 1,
                       Solid(Rgb(130, 132, 145))));
    for (int i = 0; i < 9; ++i)
        m.Append(GridPanel({-8.0f + 1.3f * i, kStreetY - 0.1f, -3.67f}, {0.6f, 0, 0}, {0, 0.04f, 0},
                           1, 1, Solid(Rgb(255, 255, 255))));
    return m;
}

// The houses across the street with the road before them: one mesh, so the time of day tints
// both.
MeshData OutdoorWallsMesh() {
    // The blend follows height: the pale colour up to y 2, the deeper blue from y 5, an even mix
    // at 3.5. The panel is split into eight rows so that the colour has vertices to change at.
    const Paint sky = [](const glm::vec3& p, const glm::vec3&) {
        return ToColor32(glm::mix(Rgb(190, 230, 255), Rgb(120, 190, 250),
                                  std::clamp((p.y - 2.0f) / 3.0f, 0.0f, 1.0f)));
    };
    MeshData m = GridPanel({-3.5f, 4.0f, kFacadeZ - 0.1f}, {11.0f, 0, 0}, {0, 5.5f, 0}, 1, 8, sky);
    // One colour per house: raising kHouses needs another entry here, or the loop reads past the
    // end.
    const glm::vec3 houses[] = {Rgb(255, 200, 160), Rgb(170, 215, 250), Rgb(255, 235, 150),
                                Rgb(200, 235, 190), Rgb(240, 180, 210)};
    for (int i = 0; i < kHouses; ++i) {
        const float x = HouseX(i), h = HouseHeight(i);
        const glm::vec3 base(x, kStreetY + h * 0.5f, kFacadeZ);
        m.Append(GridPanel(base, {1.5f, 0, 0}, {0, h, 0}, 1, 1, Solid(houses[i])));
        m.Append(Polygon(base + glm::vec3(0, h * 0.5f, 0),
                         {{-0.8f, 0.0f}, {0.8f, 0.0f}, {0.0f, 0.45f}}, Solid(Rgb(210, 110, 100))));
        m.Append(RoundedRect({x, kStreetY + 0.3f, kFacadeZ + 0.01f}, {0.32f, 0.6f}, 0.08f,
                             Solid(houses[i] * 0.6f)));
    }
    m.Append(RoadMesh());
    return m;
}

// The houses' windows and the street lamps keep their own colour whatever the hour, so they
// glow once the street around them has turned to night.
MeshData OutdoorLightsMesh() {
    const Paint light = Solid(Rgb(255, 245, 190));
    MeshData m;
    // The panes hang 0.45 and 1.05 below the house's top. On a house 1.7 high the lower row spans
    // 0.47 to 0.83 above the street, beside the door; they stay apart because panes begin 0.18
    // from the middle and the door ends at 0.16.
    for (int i = 0; i < kHouses; ++i)
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col)
                m.Append(
                    RoundedRect({HouseX(i) - 0.35f + 0.7f * col,
                                 kStreetY + HouseHeight(i) - 0.45f - 0.6f * row, kFacadeZ + 0.01f},
                                {0.34f, 0.36f}, 0.05f, light));
    // The post ends 1.2 above the street and the bulb reaches down to 1.16, so no gap shows
    // between the two meshes.
    for (int i = 0; i < kTrees; ++i)
        m.Append(FlatEllipse({LampX(i), kStreetY + 1.25f, kTreeZ + 0.01f}, {0.09f, 0.09f}, light));
    return m;
}

MeshData OutsideObjectsMesh() {
    MeshData m;
    for (int i = 0; i < kTrees; ++i) {
        const float x = TreeX(i), z = kTreeZ;
        m.Append(
            RoundedRect({x, kStreetY + 0.35f, z}, {0.1f, 0.7f}, 0.03f, Solid(Rgb(140, 100, 70))));
        m.Append(FlatEllipse({x, kStreetY + 0.95f, z + 0.01f}, {0.38f, 0.34f},
                             Solid(Rgb(110, 200, 110))));
        m.Append(FlatEllipse({x + 0.12f, kStreetY + 1.05f, z + 0.012f}, {0.2f, 0.18f},
                             Solid(Rgb(140, 220, 130))));
        m.Append(RoundedRect({LampX(i), kStreetY + 0.6f, z}, {0.05f, 1.2f}, 0.02f,
                             Solid(Rgb(90, 90, 110))));
    }
    return m;
}

MeshData OutsideSignMesh() {
    // The sign overlaps panes of the third house, which lie 0.01 before the facade, so it sits at
    // 0.03 and its heart another 0.005 in front.
    const glm::vec3 at(-3.05f, kStreetY + 1.45f, kFacadeZ + 0.03f);
    MeshData m = RoundedRect(at, {0.9f, 0.38f}, 0.1f, Solid(Rgb(255, 120, 160)));
    m.Append(
        Polygon(at + glm::vec3(0, -0.02f, 0.005f), HeartOutline(0.26f), Solid(Rgb(255, 255, 255))));
    return m;
}

// Each call writes a material named after the object, because the clock changes its colour and a
// shared material would tint whatever else used it. White is the neutral start.
SceneNode Tinted(const char* name, int id, const std::string& mesh, AssetWriter& out) {
    const std::string material = std::string("Materials/") + name;
    out.Json(material + ".mat", {{"shader", "Unlit/Opaque"}, {"color", {1.0, 1.0, 1.0, 1.0}}}, 2);
    SceneNode node(name);
    node.id = id;
    node.Mesh(mesh, material);
    return node;
}

SceneNode Clock(AssetWriter& out) {
    const float radius = 0.32f;
    MeshData face =
        FlatEllipse({0, 0, -0.01f}, {radius + 0.05f, radius + 0.05f}, Solid(Rgb(120, 200, 230)));
    face.Append(FlatEllipse({0, 0, 0}, {radius, radius}, Solid(Rgb(255, 255, 250))));
    for (int i = 0; i < 12; ++i) {
        // Sine for x and cosine for y put mark 0 at the top and mark 3 a quarter turn on, at x
        // 0.25; the quarter marks are larger.
        const float a = 6.2831853f * static_cast<float>(i) / 12.0f;
        const float r = i % 3 == 0 ? 0.03f : 0.018f;
        face.Append(FlatEllipse({0.25f * std::sin(a), 0.25f * std::cos(a), 0.002f}, {r, r},
                                Solid(Rgb(80, 80, 110))));
    }
    // The hub lies in front of both hands, at 0.01 and 0.02, and covers their pivot.
    face.Append(FlatEllipse({0, 0, 0.03f}, {0.03f, 0.03f}, Solid(Rgb(255, 110, 140))));

    SceneNode clock("Clock", {2.6f, 3.55f, kWallZ + 0.05f});
    clock.Mesh(WriteMeshAsset(out, "Salon/ClockFace", face), "Materials/VertexColorOpaque");
    // Hands point up at rest and turn about z around the clock's centre.
    auto hand = [&](const char* name, int id, float length, float width, float z,
                    const glm::vec3& colour) {
        SceneNode node(name, {0.0f, 0.0f, z});
        node.id = id;
        // The shift of 0.03 leaves a short tail below the pivot: the minutes hand, 0.26 long,
        // spans -0.03 to 0.23.
        node.Mesh(WriteMeshAsset(out, std::string("Salon/") + name,
                                 RoundedRect({0, length * 0.5f - 0.03f, 0}, {width, length},
                                             width * 0.5f, Solid(colour))),
                  "Materials/VertexColorOpaque");
        return node;
    };
    // The clock turns its hands by positive angles about z, counter-clockwise as the camera
    // sees them; the mirrored dial makes that the clockwise way round.
    SceneNode dial("Dial");
    dial.scale = {-1.0f, 1.0f, 1.0f};
    dial.Add(hand("HoursArm", kHoursArmId, 0.17f, 0.04f, 0.01f, Rgb(60, 60, 90)));
    dial.Add(hand("MinutesArm", kMinutesArmId, 0.26f, 0.028f, 0.02f, Rgb(60, 60, 90)));
    clock.Add(std::move(dial));
    // Outdoor tint per three hours from midnight: night, dawn, morning, noon, afternoon, evening,
    // dusk, night.
    const float periods[8][4] = {{0.34f, 0.38f, 0.66f, 1.0f}, {0.78f, 0.7f, 0.8f, 1.0f},
                                 {1.0f, 0.96f, 0.9f, 1.0f},   {1.0f, 1.0f, 1.0f, 1.0f},
                                 {1.0f, 0.97f, 0.9f, 1.0f},   {1.0f, 0.82f, 0.68f, 1.0f},
                                 {0.72f, 0.62f, 0.82f, 1.0f}, {0.42f, 0.43f, 0.7f, 1.0f}};
    nlohmann::json colours = nlohmann::json::array();
    for (const auto& c : periods) colours.push_back({{"color", {c[0], c[1], c[2], c[3]}}});
    // The hands are children of this clock, but the three outdoor ids belong to nodes that
    // BuildSurroundings makes; dropping one there leaves a reference here with no target.
    clock.ComponentOnceRegistered("Clock", {{"hoursArm", Ref(kHoursArmId)},
                                            {"minutesArm", Ref(kMinutesArmId)},
                                            {"outdoorWalls", Ref(kOutdoorWallsId)},
                                            {"outsideObjects", Ref(kOutsideObjectsId)},
                                            {"outsideSign", Ref(kOutsideSignId)},
                                            {"colors", colours}});
    return clock;
}

}  // namespace

SceneNode BuildSurroundings(AssetWriter& out) {
    const StreetObjects street = WriteStreetObjects(out);
    SceneNode surroundings("Surroundings");

    SceneNode outdoors("Outdoors");
    outdoors.Add(Tinted("OutdoorWalls", kOutdoorWallsId,
                        WriteMeshAsset(out, "Salon/OutdoorWalls", OutdoorWallsMesh()), out));
    outdoors.Add(Tinted("OutsideObjects", kOutsideObjectsId,
                        WriteMeshAsset(out, "Salon/OutsideObjects", OutsideObjectsMesh()), out));
    outdoors.Add(Tinted("OutsideSign", kOutsideSignId,
                        WriteMeshAsset(out, "Salon/OutsideSign", OutsideSignMesh()), out));
    SceneNode lights("OutdoorLights");
    lights.Mesh(WriteMeshAsset(out, "Salon/OutdoorLights", OutdoorLightsMesh()),
                "Materials/VertexColorOpaque");
    outdoors.Add(std::move(lights));
    surroundings.Add(std::move(outdoors));

    // Both ends lie behind the wall, so people and cars appear and vanish at the window's sides.
    SceneNode spawner("Street");
    spawner.id = kStreetId;
    // Both ends share z -3.9, between the pavement at -4.45 and the road at -3.68, so the road's
    // upright band covers whatever reaches below kStreetY.
    spawner.ComponentOnceRegistered("OutdoorObjects",
                                    {{"maxNumberOfObjects", 3},
                                     {"spawnPosition1", Vec({-6.5f, kStreetY, -3.9f})},
                                     {"spawnPosition2", Vec({0.5f, kStreetY, -3.9f})},
                                     {"cars", street.cars},
                                     {"pedestrians", street.pedestrians}});
    // The greeting refers to the very node it sits on. Both window corners have z kWallZ, so they
    // mark a flat rectangle in the wall's plane.
    spawner.ComponentOnceRegistered("StreetGreeting",
                                    {{"street", Ref(kStreetId)},
                                     {"windowMin", Vec({kWindowLeft, kWindowBottom, kWallZ})},
                                     {"windowMax", Vec({kWindowRight, kWindowTop, kWallZ})},
                                     {"answers", street.greetings}});
    surroundings.Add(std::move(spawner));
    surroundings.Add(Clock(out));
    for (SceneNode& node : BuildRadio(out)) surroundings.Add(std::move(node));
    return surroundings;
}

}  // namespace assetgen
