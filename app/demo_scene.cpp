/*
 * Builds a small test scene entirely from code: a spinning coloured cube, a checkerboard quad, a
 * canvas title and an immediate-mode caption. RegisterDemoScene hands BuildDemo to the engine's
 * scene registry without creating any objects itself. When BuildDemo runs, it makes the camera,
 * then pairs each mesh with its material through MeshObject. One checkerboard texture serves both
 * the quad's material and the DemoCaption on the same object. Once built, Spinner turns the cube
 * from Update and DemoCaption draws from OnGUI.
 */
#include "demo_scene.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/gui.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

/// Turns its object about a tilted axis at a constant rate.
class Spinner final : public engine::Component {
  public:
    float degreesPerSecond = 30.0f;

  protected:
    void Update() override {
        // Scaling by the frame's delta time keeps the speed independent of the frame rate: at 30
        // degrees per second, a 1/60 s frame turns 0.5 degrees.
        const float angle = glm::radians(degreesPerSecond * engine::Time::Current().deltaTime());
        const glm::quat turn = glm::angleAxis(angle, glm::normalize(glm::vec3(0.3f, 1.0f, 0.2f)));
        // The new turn multiplies on the left, so the axis stays fixed in the parent's space; on
        // the right it would tilt along with the object.
        transform()->SetLocalRotation(turn * transform()->localRotation());
    }
};

/// The immediate-mode layer: a caption and a thumbnail of the quad's texture.
class DemoCaption final : public engine::Component {
  public:
    explicit DemoCaption(std::shared_ptr<engine::Texture2D> thumbnail)
        : thumbnail_(std::move(thumbnail)) {}

  protected:
    void OnGUI() override {
        const float right = static_cast<float>(engine::Engine::Current().screen().width);
        // Both rectangles are measured from the right edge and end 8 pixels short of it: at width
        // 1280 the thumbnail spans x 1208 to 1272 and the label 960 to 1272.
        engine::Gui::DrawTexture({right - 72, 8, 64, 64}, thumbnail_.get());
        engine::Gui::SetColor({0.35f, 0.22f, 0.25f, 1.0f});
        engine::Gui::Label({right - 320, 80, 312, 20}, "Strand Salon engine demo (F3: frame time)");
    }

  private:
    // Shared with the quad's material; this reference keeps the texture alive for the raw pointer
    // used in OnGUI.
    std::shared_ptr<engine::Texture2D> thumbnail_;
};

// Four vertices per face so each face keeps its own colour and normal.
std::shared_ptr<engine::Mesh> ColouredCube() {
    const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                  {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    const engine::Color32 colors[6] = {{235, 87, 87, 255},   {242, 201, 76, 255},
                                       {111, 207, 151, 255}, {86, 204, 242, 255},
                                       {187, 107, 217, 255}, {242, 153, 74, 255}};
    std::vector<glm::vec3> vertices;
    std::vector<engine::Color32> vertexColors;
    std::vector<int> triangles;
    for (int face = 0; face < 6; ++face) {
        const glm::vec3 n = normals[face];
        // An axis lying in the face: x for top and bottom, y for the rest, because an axis
        // parallel to the normal would make the cross product zero.
        const glm::vec3 u = glm::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        // Taken before this face's four vertices are pushed: face 2 starts at 8, so its triangles
        // are 8, 9, 10 and 8, 10, 11.
        const int base = static_cast<int>(vertices.size());
        for (glm::vec2 corner :
             {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            // Halving gives a cube of side 1 centred on the origin: on the +x face, corner (-1,
            // -1) becomes (0.5, -0.5, -0.5).
            vertices.push_back(0.5f * (n + corner.x * u + corner.y * v));
            vertexColors.push_back(colors[face]);
        }
        // Wound counter-clockwise seen from outside.
        static constexpr int kCounterClockwise[6] = {0, 1, 2, 0, 2, 3};
        static constexpr int kClockwise[6] = {0, 2, 1, 0, 3, 2};
        const int* order = glm::dot(glm::cross(u, v), n) < 0.0f ? kClockwise : kCounterClockwise;
        for (int i = 0; i < 6; ++i) triangles.push_back(base + order[i]);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "DemoCube";
    mesh->SetVertices(vertices);
    mesh->SetColors32(vertexColors);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> Quad() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "DemoQuad";
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetColors32(std::vector<engine::Color32>(4, {255, 255, 255, 255}));
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Counter-clockwise seen from +z, the side where BuildDemo puts the camera.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Texture2D> Checkerboard() {
    constexpr int kSize = 64, kCell = 8;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    texture->filterMode = engine::FilterMode::Point;
    // The parity of the cell sum picks the colour: pixel (0, 0) sums to 0 and is pink, (8, 0) sums
    // to 1 and is white.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            texture->SetPixel(x, y,
                              ((x / kCell + y / kCell) % 2) ? engine::Color32{255, 255, 255, 255}
                                                            : engine::Color32{232, 90, 140, 255});
    texture->Apply();
    return texture;
}

engine::GameObject* MeshObject(const char* name, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

// A title along the bottom of the screen in the system font, English and Chinese.
void AddTitle() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->referenceResolution = {1280, 800};
    engine::GameObject* title = engine::GameObject::Create("Title");
    title->transform()->SetParent(canvas->transform(), false);
    auto* rect = title->AddComponent<engine::RectTransform>();
    // Anchors at both ends of the bottom edge with a zero width delta make the title as wide as
    // the canvas; with the bottom pivot, the box covers heights 60 to 180 in canvas units.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, 120});
    rect->SetAnchoredPosition({0, 60});
    auto* text = title->AddComponent<engine::Text>();
    text->SetText("Strand Salon\n\u53d1\u5eca");
    text->fontSize = 40;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = {0.55f, 0.25f, 0.4f, 1.0f};
}

bool BuildDemo(engine::Scene&) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetLocalPosition({0, 0, 6});
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->backgroundColor = {0.96f, 0.91f, 0.86f, 1.0f};

    auto lit = std::make_shared<engine::Material>(engine::Shader::Find("Lit/Opaque"));
    engine::GameObject* cube = MeshObject("Cube", ColouredCube(), lit);
    // At scale 1.6 a corner lies about 1.39 from the centre, so the spinning cube stays left of x
    // = 0.19, clear of the quad's left edge at 1.4 - 0.9 = 0.5.
    cube->transform()->SetLocalPosition({-1.2f, 0, 0});
    cube->transform()->SetLocalScale(glm::vec3(1.6f));
    cube->transform()->SetLocalRotation(glm::quat(glm::radians(glm::vec3(25, 35, 0))));
    cube->AddComponent<Spinner>();

    auto textured = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Opaque"));
    auto checkerboard = Checkerboard();
    textured->mainTexture = checkerboard;
    engine::GameObject* quad = MeshObject("Quad", Quad(), textured);
    quad->transform()->SetLocalPosition({1.4f, 0, 0});
    quad->transform()->SetLocalScale(glm::vec3(1.8f));
    quad->AddComponent<DemoCaption>(checkerboard);
    AddTitle();
    return true;
}

}  // namespace

void RegisterDemoScene(engine::Engine& engine) {
    engine.scenes().RegisterScene(kDemoSceneName, BuildDemo);
}
