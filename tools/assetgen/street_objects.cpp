#include "street_objects.h"

#include "mesh_shapes.h"
#include "scene_node.h"
#include "sound_clip_writer.h"

namespace assetgen {
namespace {

constexpr const char* kStreetMaterial = "Materials/OutdoorStreet";
constexpr int kBodyId = 1;

MeshData Wheel(float x) {
    MeshData m = FlatEllipse({x, 0.09f, 0.01f}, {0.09f, 0.09f}, Solid(Rgb(50, 50, 60)));
    m.Append(FlatEllipse({x, 0.09f, 0.012f}, {0.04f, 0.04f}, Solid(Rgb(200, 200, 210))));
    return m;
}

MeshData Car(const glm::vec3& paint, float length, float height) {
    MeshData m =
        RoundedRect({0, 0.1f + height * 0.3f, 0}, {length, height * 0.6f}, 0.08f, Solid(paint));
    m.Append(RoundedRect({-0.05f * length, 0.1f + height * 0.72f, -0.001f},
                         {length * 0.6f, height * 0.45f}, 0.1f, Solid(paint * 0.92f)));
    for (float x : {-0.2f * length, 0.1f * length})
        m.Append(RoundedRect({x, 0.1f + height * 0.75f, 0.004f}, {length * 0.22f, height * 0.28f},
                             0.04f, Solid(Rgb(190, 230, 255))));
    m.Append(FlatEllipse({0.47f * length, 0.1f + height * 0.35f, 0.004f}, {0.03f, 0.03f},
                         Solid(Rgb(255, 240, 150))));
    m.Append(Wheel(-0.3f * length));
    m.Append(Wheel(0.3f * length));
    return m;
}

MeshData Person(const glm::vec3& coat, const glm::vec3& skin, const glm::vec3& hair) {
    MeshData m;
    for (float x : {-0.04f, 0.04f})
        m.Append(RoundedRect({x, 0.12f, 0}, {0.05f, 0.24f}, 0.02f, Solid(Rgb(70, 70, 110))));
    m.Append(RoundedRect({0, 0.36f, 0.002f}, {0.18f, 0.28f}, 0.07f, Solid(coat)));
    m.Append(FlatEllipse({0, 0.58f, 0.004f}, {0.075f, 0.08f}, Solid(skin)));
    m.Append(FlatEllipse({0, 0.62f, 0.006f}, {0.08f, 0.05f}, Solid(hair), 0, 180));
    return m;
}

MeshData Dog() {
    const glm::vec3 fur = Rgb(200, 150, 100);
    MeshData m = RoundedRect({0, 0.14f, 0}, {0.3f, 0.12f}, 0.05f, Solid(fur));
    for (float x : {-0.1f, 0.1f})
        m.Append(RoundedRect({x, 0.05f, -0.001f}, {0.04f, 0.1f}, 0.015f, Solid(fur * 0.85f)));
    m.Append(FlatEllipse({0.17f, 0.22f, 0.003f}, {0.07f, 0.065f}, Solid(fur)));
    m.Append(FlatEllipse({0.2f, 0.24f, 0.005f}, {0.012f, 0.012f}, Unshaded(Rgb(30, 30, 30))));
    m.Append(FlatEllipse({0.14f, 0.27f, 0.005f}, {0.025f, 0.04f}, Solid(fur * 0.7f)));
    return m;
}

struct Walker {
    const char* name;
    float speed, zLeft, zRight;
    const char* sound;
    MeshData mesh;
};

void WritePrefab(AssetWriter& out, const Walker& w) {
    SceneNode root(w.name);
    SceneNode body("Body");
    body.id = kBodyId;
    body.Mesh(WriteMeshAsset(out, std::string("OutdoorObjects/Meshes/") + w.name, w.mesh),
              kStreetMaterial);
    root.Add(std::move(body));
    root.Component("OutdoorObject", {{"speed", w.speed},
                                     {"zOffsetLeft", w.zLeft},
                                     {"zOffsetRight", w.zRight},
                                     {"soundClip", w.sound},
                                     {"mesh", Ref(kBodyId)}});
    out.Json(std::string("OutdoorObjects/") + w.name + ".json", {{"root", root.ToJson()}}, 1);
}

void WriteEngineHum(AssetWriter& out) {
    Sound s = Sound::Loop(1.2f);
    for (int h = 1; h <= 4; ++h)
        s.AddHum(55.0f * static_cast<float>(h), 0.4f / static_cast<float>(h));
    s.AddNoiseBed(400.0f, 0.8f, 0.3f, 0.7f, 120);
    WriteSoundClip(out, "Sounds/OutdoorSounds/car_loop", std::move(s));
}

}  // namespace

StreetObjects WriteStreetObjects(AssetWriter& out) {
    out.Json(std::string(kStreetMaterial) + ".mat",
             {{"shader", "Unlit/Opaque"}, {"color", {1.0, 1.0, 1.0, 1.0}}}, 2);
    WriteEngineHum(out);
    // Cars keep to the road, one lane each way; people walk the far pavement.
    const Walker cars[] = {
        {"RedCar", 1.8f, -3.95f, -3.7f, "car_loop", Car(Rgb(240, 80, 80), 0.9f, 0.42f)},
        {"YellowTaxi", 1.6f, -3.95f, -3.7f, "car_loop", Car(Rgb(255, 210, 60), 0.95f, 0.45f)},
        {"BlueBus", 1.2f, -3.95f, -3.7f, "car_loop", Car(Rgb(80, 150, 240), 1.6f, 0.7f)},
    };
    const Walker people[] = {
        {"WalkerGirl", 0.45f, -4.35f, -4.3f, "",
         Person(Rgb(255, 140, 190), Rgb(250, 205, 170), Rgb(120, 70, 40))},
        {"WalkerMan", 0.4f, -4.35f, -4.3f, "",
         Person(Rgb(110, 190, 140), Rgb(200, 150, 110), Rgb(40, 30, 30))},
        {"WalkerDog", 0.6f, -4.35f, -4.3f, "", Dog()},
    };
    StreetObjects names;
    for (const Walker& w : cars) {
        WritePrefab(out, w);
        names.cars.emplace_back(w.name);
    }
    for (const Walker& w : people) {
        WritePrefab(out, w);
        names.pedestrians.emplace_back(w.name);
    }
    return names;
}

}  // namespace assetgen
