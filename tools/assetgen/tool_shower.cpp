#include "tool_shower.h"

#include <cmath>

#include "tool_details.h"
#include "tool_finishes.h"
#include "tool_model.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kHosePoints = 20;
constexpr float kHoseWidth = 0.05f;
const glm::vec3 kHeadAt(0.0f, 0.12f, 0.0f);  // the head's place in the container at rest
const glm::vec3 kAnchor(0.0f, 0.16f, 0.0f);  // in the head's space, where the hose starts
// The spray face turned down and a little towards the camera.
const glm::mat4 kFace = Placement(glm::vec3(0.0f), {140.0f, 0.0f, 0.0f}, glm::vec3(1.3f));
const glm::vec3 kHose = Rgb(110, 185, 250);

// The nozzle spots on the face, in the face's own space (its axis +y): the middle, then rings.
std::vector<glm::vec3> Nozzles() {
    std::vector<glm::vec3> spots = {{0.0f, 0.0262f, 0.0f}};
    for (const auto& [count, radius] : {std::pair{6, 0.033f}, std::pair{10, 0.06f}})
        for (int i = 0; i < count; ++i) {
            const float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / count;
            spots.push_back({radius * std::sin(a), 0.0262f, radius * std::cos(a)});
        }
    return spots;
}

MeshData Head() {
    const glm::vec3 white = Rgb(246, 248, 255);
    const glm::vec3 face = Rgb(250, 252, 255);
    Surface cup = Lathe(Rounded({{0.0f, -0.032f},
                                 {0.07f, -0.026f},
                                 {0.092f, 0.004f},
                                 {0.092f, 0.016f},
                                 {0.082f, 0.025f},
                                 {0.0f, 0.026f}},
                                0.012f, false),
                        40);
    const Paint cupPaint = [=](const glm::vec3& p, const glm::vec3& n) {
        const float r = std::sqrt(p.x * p.x + p.z * p.z);
        if (p.y > 0.02f && r < 0.078f) return Plastic(face)(p, n);
        return p.y > 0.0f ? Chrome()(p, n) : Plastic(kHose)(p, n);
    };
    MeshData m = Finished(cup.Transform(kFace), cupPaint, Rgb(80, 100, 140));
    for (const glm::vec3& spot : Nozzles())
        m.Append(Finished(Ball(spot, {0.0075f, 0.004f, 0.0075f}, 10).Transform(kFace),
                          Plastic(kHose * 0.8f), RimOf(kHose), 0.4f * kToolRim));
    // The handle up to the hose, with a blue grip and a chrome collar for the hose.
    const std::vector<glm::vec3> grip = {
        {0.0f, 0.02f, -0.016f}, {0.0f, 0.075f, -0.008f}, {0.0f, 0.14f, 0.0f}};
    const Paint handlePaint = Zoned([](const glm::vec3& p) { return p.y > 0.06f && p.y < 0.1f; },
                                    Plastic(kHose), Plastic(white));
    m.Append(Finished(Tube(grip, {0.031f, 0.028f, 0.024f}, 20), handlePaint, Rgb(80, 100, 140)));
    m.Append(ChromePart(
        Lathe(Rounded({{0.0f, 0.135f}, {0.027f, 0.135f}, {0.027f, 0.162f}, {0.0f, 0.162f}}, 0.006f,
                      false),
              20)));
    return m;
}

// A ribbed blue tube seen across: dark at both edges, a highlight off the middle.
void WriteHoseMaterial(AssetWriter& out, const std::string& material) {
    constexpr int kAlong = 128, kAcross = 16, kRibs = 48;
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < kAcross; ++y)
        for (int x = 0; x < kAlong; ++x) {
            const float v = (static_cast<float>(y) + 0.5f) / kAcross;
            const float round = std::sin(kPi * v);
            const float shine = std::exp(-std::pow((v - 0.68f) / 0.09f, 2.0f));
            const float rib =
                0.9f + 0.1f * std::cos(2.0f * kPi * kRibs * static_cast<float>(x) / kAlong);
            const glm::vec3 c =
                glm::mix(kHose * (0.35f + 0.65f * round) * rib, glm::vec3(1.0f), 0.55f * shine);
            pixels.push_back(ToColor32(glm::clamp(c, glm::vec3(0.0f), glm::vec3(1.0f))));
        }
    out.Png(material + ".png", kAlong, kAcross, pixels);
    out.Json(material + ".mat",
             {{"shader", "Unlit/Opaque"}, {"color", {1.0, 1.0, 1.0, 1.0}}, {"texture", material}},
             2);
}

SceneNode Hose(AssetWriter& out, const std::string& folder) {
    const std::string material = folder + "Hose";
    WriteHoseMaterial(out, material);
    // Hanging from far above in a lazy curve; the shower bends it as the head moves.
    nlohmann::json positions = nlohmann::json::array();
    const glm::vec3 start = kHeadAt + kAnchor;
    for (int i = 0; i < kHosePoints; ++i) {
        const float t = static_cast<float>(i) / (kHosePoints - 1);
        const glm::vec3 p =
            start + glm::vec3(0.07f * std::sin(kPi * t) * (1.0f - 0.4f * t), 2.6f * t, -0.01f);
        positions.insert(positions.end(), {Rounded(p.x), Rounded(p.y), Rounded(p.z)});
    }
    SceneNode hose("Hose");
    hose.Component("LineRenderer", {{"material", material},
                                    {"startWidth", kHoseWidth},
                                    {"endWidth", kHoseWidth},
                                    {"useWorldSpace", false},
                                    {"positions", positions}});
    return hose;
}

}  // namespace

std::string WriteShower(AssetWriter& out) {
    ToolModel model(out, "Shower");
    std::vector<SceneNode> parts;
    parts.push_back(model.Part("head", Head()));
    // The five jets: the middle of the face and four round it.
    for (int i = 0; i < 5; ++i) {
        const float a = 0.5f * kPi * (static_cast<float>(i) + 0.5f);
        const glm::vec3 spot = i == 0
                                   ? glm::vec3(0.0f, 0.03f, 0.0f)
                                   : glm::vec3(0.045f * std::sin(a), 0.03f, 0.045f * std::cos(a));
        parts.emplace_back("WaterJet" + std::to_string(i + 1),
                           glm::vec3(kFace * glm::vec4(spot, 1.0f)));
    }
    SceneNode shift("HandleShift");
    shift.Add(SelectionRig(model, std::move(parts), {0.0f, 10.0f}));
    SceneNode handle("ShowerHandle", kHeadAt);
    handle.Add(std::move(shift));
    handle.Add(SceneNode("HoseAnchor", kAnchor));
    AddToolCollider(handle, model, 0.0f);
    SceneNode root("Shower");
    root.Add(std::move(handle));
    root.Add(Hose(out, model.folder()));
    return WriteToolPrefab(model, root);
}

}  // namespace assetgen
