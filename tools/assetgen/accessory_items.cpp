#include "accessory_items.h"

#include <cmath>
#include <functional>

#include "materials.h"
#include "mesh_shapes.h"
#include "scene_node.h"

namespace assetgen {
namespace {

constexpr int kAccessoryLayer = 9;

struct Item {
    const char* name;
    bool isHat, isGlasses;
    glm::vec2 size;  // collider, width and height
    std::function<MeshData()> build;
};

MeshData PartyHat() {
    MeshData m = Polygon({0, 0, 0}, {{-0.17f, -0.2f}, {0.17f, -0.2f}, {0.0f, 0.2f}},
                         Solid(Rgb(120, 200, 255)));
    for (int i = 0; i < 3; ++i) {
        const float y = -0.12f + 0.11f * i, half = 0.17f * (0.2f - y) / 0.4f;
        m.Append(GridPanel({0, y, 0.002f}, {2.0f * half * 0.9f, 0, 0}, {0, 0.035f, 0}, 1, 1,
                           Solid(Rgb(255, 120, 170))));
    }
    m.Append(FlatEllipse({0, 0.21f, 0.004f}, {0.045f, 0.045f}, Solid(Rgb(255, 230, 90))));
    m.Append(RoundedRect({0, -0.2f, 0.004f}, {0.38f, 0.05f}, 0.02f, Solid(Rgb(255, 230, 90))));
    return m;
}

MeshData Crown() {
    MeshData m = Polygon({0, -0.02f, 0},
                         {{-0.2f, -0.1f},
                          {0.2f, -0.1f},
                          {0.2f, 0.12f},
                          {0.1f, 0.02f},
                          {0.0f, 0.14f},
                          {-0.1f, 0.02f},
                          {-0.2f, 0.12f}},
                         Solid(Rgb(255, 205, 60)));
    const glm::vec3 jewels[] = {Rgb(255, 80, 110), Rgb(90, 200, 255), Rgb(120, 230, 120)};
    for (int i = 0; i < 3; ++i)
        m.Append(
            FlatEllipse({-0.1f + 0.1f * i, -0.06f, 0.004f}, {0.028f, 0.028f}, Solid(jewels[i])));
    return m;
}

MeshData PairOfFrames(const std::vector<glm::vec2>& rim, const std::vector<glm::vec2>& lens,
                      const glm::vec3& frame) {
    MeshData m;
    for (float side : {-1.0f, 1.0f}) {
        m.Append(Polygon({side * 0.11f, 0, 0}, rim, Solid(frame)));
        m.Append(Polygon({side * 0.11f, 0, 0.003f}, lens, Unshaded(Rgb(200, 235, 255))));
    }
    m.Append(RoundedRect({0, 0.02f, 0.001f}, {0.08f, 0.02f}, 0.008f, Solid(frame)));
    return m;
}

MeshData StarGlasses() {
    return PairOfFrames(StarOutline(0.1f, 0.055f, 5), StarOutline(0.075f, 0.038f, 5),
                        Rgb(255, 110, 180));
}
MeshData HeartGlasses() {
    return PairOfFrames(HeartOutline(0.19f), HeartOutline(0.14f), Rgb(230, 60, 90));
}

MeshData Bow(const glm::vec3& colour, float width) {
    const float w = width * 0.5f, h = width * 0.32f;
    MeshData m =
        Polygon({-w * 0.5f, 0, 0}, {{w * 0.5f, 0}, {-w * 0.5f, h}, {-w * 0.5f, -h}}, Solid(colour));
    m.Append(
        Polygon({w * 0.5f, 0, 0}, {{-w * 0.5f, 0}, {w * 0.5f, -h}, {w * 0.5f, h}}, Solid(colour)));
    m.Append(FlatEllipse({0, 0, 0.003f}, {w * 0.22f, h * 0.55f}, Solid(colour * 0.8f)));
    return m;
}

MeshData FlowerClip() {
    MeshData m;
    for (int i = 0; i < 5; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 5.0f + 1.5708f;
        m.Append(FlatEllipse({0.045f * std::cos(a), 0.045f * std::sin(a), 0}, {0.04f, 0.04f},
                             Solid(Rgb(255, 150, 200))));
    }
    m.Append(FlatEllipse({0, 0, 0.003f}, {0.032f, 0.032f}, Solid(Rgb(255, 225, 80))));
    return m;
}

MeshData ButterflyClip() {
    MeshData m;
    for (float side : {-1.0f, 1.0f}) {
        m.Append(
            FlatEllipse({side * 0.045f, 0.025f, 0}, {0.045f, 0.04f}, Solid(Rgb(150, 120, 255))));
        m.Append(FlatEllipse({side * 0.035f, -0.03f, 0.001f}, {0.032f, 0.028f},
                             Solid(Rgb(110, 210, 255))));
        m.Append(FlatEllipse({side * 0.05f, 0.03f, 0.002f}, {0.012f, 0.012f},
                             Solid(Rgb(255, 255, 255))));
    }
    m.Append(FlatEllipse({0, 0, 0.003f}, {0.012f, 0.05f}, Solid(Rgb(70, 50, 90))));
    return m;
}

const std::vector<Item>& Items() {
    static const std::vector<Item> items = {
        {"PartyHat", true, false, {0.38f, 0.44f}, PartyHat},
        {"Crown", true, false, {0.4f, 0.26f}, Crown},
        {"StarGlasses", false, true, {0.44f, 0.2f}, StarGlasses},
        {"HeartGlasses", false, true, {0.42f, 0.2f}, HeartGlasses},
        {"PinkBow", false, false, {0.2f, 0.14f}, [] { return Bow(Rgb(255, 120, 170), 0.2f); }},
        {"FlowerClip", false, false, {0.16f, 0.16f}, FlowerClip},
        {"ButterflyClip", false, false, {0.18f, 0.14f}, ButterflyClip},
        {"BowTie", false, false, {0.22f, 0.12f}, [] { return Bow(Rgb(80, 120, 230), 0.22f); }},
    };
    return items;
}

}  // namespace

void WriteAccessoryItems(AssetWriter& out) {
    for (const Item& item : Items()) {
        SceneNode node(item.name);
        node.tag = "Accessory";
        node.layer = kAccessoryLayer;
        node.Mesh(WriteMeshAsset(out, std::string("Accessories/Meshes/") + item.name, item.build()),
                  kOpaqueMaterial);
        node.Box(glm::vec3(0.0f), {item.size.x, item.size.y, 0.05f});
        node.Component("AccessoryHolder", {{"accessoryName", item.name},
                                           {"isHat", item.isHat},
                                           {"isGlasses", item.isGlasses},
                                           {"shadowScale", 1.0},
                                           {"maxAccessoryScale", 2.0},
                                           {"minAccessoryScale", 0.5}});
        out.Json(std::string("Accessories/") + item.name + ".json", {{"root", node.ToJson()}}, 1);
    }
}

}  // namespace assetgen
