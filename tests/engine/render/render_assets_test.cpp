// Mesh, material and texture files through Resources, and renderer fields from scene files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/json_archive.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/engine_components.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_file.h"
#include "engine/render/texture_2d.h"

using namespace engine;

namespace {

// Gives each case an empty asset folder, a reset Resources and a running engine. A test writes its
// files, calls Index and then loads them by path.
class RenderAssetsTest : public testing::Test {
  protected:
    void SetUp() override {
        // ctest runs cases side by side: each gets its own folder.
        root = std::filesystem::path(testing::TempDir()) /
               ("render_assets_" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left behind by a run that crashed could otherwise
        // add its files to this one.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Hair");
        // Resources is shared by the whole process, so roots and assets left from an earlier case
        // must go before the components and loaders are registered.
        Resources::Reset();
        RegisterEngineComponents();
    }
    void TearDown() override {
        // Lets go of the loaded assets and the root before the folder under them is deleted.
        Resources::Reset();
        std::filesystem::remove_all(root);
    }
    // Creates no folders: a path must lie directly in the root or in Hair, which SetUp makes. An
    // ofstream that cannot open its file stays silent, and the mistake would show up later as a
    // failed load.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }
    // Called after the last Write of a test, so that the files are in place when Resources is
    // given the folder.
    void Index() { Resources::SetRoot(root); }

    std::filesystem::path root;
    Engine eng;
};

TEST_F(RenderAssetsTest, MeshFileLoadsEveryArray) {
    Write("Hair/Piece.mesh",
          R"({"vertices": [0,0,0, 1,0,0, 1,2,0], "colors": [255,0,0,255, 0,255,0,255, 0,0,255,128],
                                 "uv": [0,0, 1,0, 1,1], "triangles": [0,1,2]})");
    Index();
    // Asked for in lower case without an extension, yet the mesh is named Piece after its file.
    auto mesh = Resources::Load<Mesh>("hair/piece");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name, "Piece");
    ASSERT_EQ(mesh->vertexCount(), 3);
    // The file holds flat arrays: three numbers per vertex, four per colour and two per uv. The
    // third vertex is therefore numbers 6 to 8: 1, 2, 0.
    EXPECT_EQ(mesh->vertices()[2], glm::vec3(1, 2, 0));
    EXPECT_EQ(mesh->colors32()[2], Color32(0, 0, 255, 128));
    EXPECT_EQ(mesh->uv()[1], glm::vec2(1, 0));
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mesh->bounds().max(), glm::vec3(1, 2, 0));
    // The file has no normals, so loading must supply one per vertex. The bounds above are
    // likewise worked out from the vertices.
    EXPECT_EQ(mesh->normals().size(), 3u);
}

struct BadMeshCase {
    const char* name;
    const char* json;
    // Part of the expected warning, enough to tell which check refused the file.
    const char* warning;
};

class BadMeshFile : public RenderAssetsTest, public testing::WithParamInterface<BadMeshCase> {};

TEST_P(BadMeshFile, IsRefusedWithAWarning) {
    Write("Bad.mesh", GetParam().json);
    Index();
    // Capturing must begin before the load, which is when the warning is logged.
    LogCapture log;
    EXPECT_EQ(Resources::Load<Mesh>("Bad"), nullptr);
    EXPECT_TRUE(log.Contains(GetParam().warning, LogLevel::Warning)) << GetParam().name;
}

// Each file breaks one rule, so its warning shows that the right check fired. Three vertices allow
// indices 0 to 2, which makes 3 the first bad one. Two vertices need 8 colour numbers, and the
// file gives 4. The out-of-range colour has the correct count of 4 for its single vertex, so only
// the value 300 is wrong. Case names become part of the test names and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BadMeshFile,
    testing::Values(BadMeshCase{"NotJson", "{vertices", "cannot read"},
                    BadMeshCase{"IndexPastTheVertices",
                                R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "triangles": [0,1,3]})",
                                "is not a vertex"},
                    BadMeshCase{"NegativeIndex",
                                R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "triangles": [0,-1,2]})",
                                "is not a vertex"},
                    BadMeshCase{"VerticesNotInThrees",
                                R"({"vertices": [0,0,0, 1], "triangles": []})",
                                "not a multiple of 3"},
                    BadMeshCase{"ColoursForTooFewVertices",
                                R"({"vertices": [0,0,0, 1,0,0], "colors": [1,2,3,4]})",
                                "one colour per vertex"},
                    BadMeshCase{"ColourOutOfRange",
                                R"({"vertices": [0,0,0], "colors": [0,0,300,0]})",
                                "outside 0..255"},
                    BadMeshCase{"TextInAnArray", R"({"vertices": ["a",0,0]})", "not a number"}),
    [](const testing::TestParamInfo<BadMeshCase>& info) { return info.param.name; });

TEST_F(RenderAssetsTest, MaterialFileNamesItsShaderColourAndTexture) {
    // Two pixels in a single row, so reading pixel (0, 0) below gives the red one whichever way up
    // rows are stored.
    png_file::Write(root / "Hair/Atlas.png", 2, 1, {Color32(255, 0, 0, 255), Color32(0, 0, 0, 0)});
    Write("Hair/Strand.mat",
          R"({"shader": "Unlit/Cutout", "color": [1, 0.5, 0.25, 1], "texture": "hair/atlas",
                                 "renderQueue": 2460})");
    Write("Plain.mat", R"({"shader": "Unlit/NoSuchShader", "color": [0, 1, 0, 1]})");
    Index();
    auto strand = Resources::Load<Material>("Hair/Strand");
    ASSERT_NE(strand, nullptr);
    EXPECT_EQ(strand->shader->name, "Unlit/Cutout");
    EXPECT_EQ(strand->color, Color(1, 0.5f, 0.25f, 1));
    // The number in the file takes the place of the queue that the material would otherwise get
    // from its shader.
    EXPECT_EQ(strand->renderQueue(), 2460);
    // mainTexture is held as a more general texture type; the cast both checks that a Texture2D
    // was loaded and gives access to its pixels.
    auto atlas = std::dynamic_pointer_cast<Texture2D>(strand->mainTexture);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetPixel(0, 0), Color32(255, 0, 0, 255));

    // Starts after the first material, so the warning found below belongs to Plain.mat.
    LogCapture log;
    auto plain = Resources::Load<Material>("Plain");
    ASSERT_NE(plain, nullptr);
    // An unknown shader does not fail the load: the material falls back to Unlit/Opaque and a
    // warning names the shader that was asked for.
    EXPECT_EQ(plain->shader->name, "Unlit/Opaque");
    EXPECT_TRUE(log.Contains("Unlit/NoSuchShader", LogLevel::Warning));
}

TEST_F(RenderAssetsTest, SceneFieldsNameTheMeshAndMaterialsByPath) {
    Write("Quad.mesh", R"({"vertices": [0,0,0, 1,0,0, 1,1,0], "triangles": [0,1,2]})");
    Write("Red.mat", R"({"shader": "Unlit/Opaque", "color": [1, 0, 0, 1]})");
    Write("Glass.mat", R"({"shader": "Unlit/Transparent", "color": [1, 1, 1, 0.5]})");
    Index();
    // Scene files name components by these strings, so RegisterEngineComponents must have made
    // them known.
    ASSERT_TRUE(ComponentRegistry::IsRegistered("MeshFilter"));
    ASSERT_TRUE(ComponentRegistry::IsRegistered("SkinnedMeshRenderer"));
    GameObject* go = GameObject::Create("Prop");
    auto* filter = go->AddComponent<MeshFilter>();
    auto* renderer = go->AddComponent<MeshRenderer>();

    // The archive keeps a reference to its fields, so they live in named values.
    const nlohmann::json meshFields = {{"mesh", "quad"}};
    // The short form: a single name under "material" fills a list of one.
    const nlohmann::json oneMaterial = {{"material", "red"}, {"sortingOrder", 3}};
    // The inner braces make a JSON array, because their elements are plain strings and not key and
    // value pairs.
    const nlohmann::json twoMaterials = {{"materials", {"red", "glass"}}};
    JsonReadArchive filterFields(meshFields, "test");
    filter->Reflect(filterFields);
    JsonReadArchive one(oneMaterial, "test");
    renderer->Reflect(one);
    ASSERT_NE(filter->mesh(), nullptr);
    EXPECT_EQ(filter->mesh()->vertexCount(), 3);
    ASSERT_EQ(renderer->sharedMaterials().size(), 1u);
    EXPECT_EQ(renderer->sharedMaterial()->color, Color(1, 0, 0, 1));
    EXPECT_EQ(renderer->sortingOrder, 3);

    JsonReadArchive two(twoMaterials, "test");
    renderer->Reflect(two);
    // The second read replaces the list and does not append to it: two materials, not three.
    ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->sharedMaterials()[1]->shader->name, "Unlit/Transparent");

    JsonWriteArchive out(nullptr);
    renderer->Reflect(out);
    filter->Reflect(out);
    // Writing uses the list form and the paths as the scene gave them, "red" and not the file's
    // "Red", so a saved scene names the same assets again.
    EXPECT_EQ(out.fields()["materials"], (nlohmann::json{"red", "glass"}));
    EXPECT_EQ(out.fields()["mesh"], "quad");
}

TEST_F(RenderAssetsTest, CameraFieldsComeFromSceneFiles) {
    const nlohmann::json fields = {{"orthographic", true},
                                   {"orthographicSize", 3},
                                   {"backgroundColor", {1, 0, 0, 1}},
                                   {"depth", 2},
                                   {"cullingMask", 5},
                                   {"clearFlags", 1},
                                   {"fieldOfView", 40},
                                   {"nearClipPlane", 0.5},
                                   {"farClipPlane", 50},
                                   {"rect", {0, 0, 0.5, 1}}};
    // The camera is made by its registered name and belongs to no game object; reading its fields
    // must work without one.
    auto camera = ComponentRegistry::Create("Camera");
    ASSERT_NE(camera, nullptr);
    JsonReadArchive in(fields, "test");
    camera->Reflect(in);
    // A cast to a reference throws if the registry made some other type, so the checks below
    // cannot run on a null pointer.
    const auto& cam = dynamic_cast<Camera&>(*camera);
    EXPECT_TRUE(cam.orthographic);
    // The numbers here are whole or halves, which floats hold exactly, so plain equality is
    // enough. Integers in the file, such as 3, must also be accepted for float fields.
    EXPECT_EQ(cam.orthographicSize, 3.0f);
    EXPECT_EQ(cam.backgroundColor, Color(1, 0, 0, 1));
    EXPECT_EQ(cam.depth, 2.0f);
    // 5 is binary 101: layers 0 and 2 are drawn and layer 1 is not.
    EXPECT_EQ(cam.cullingMask, 5);
    // The file stores the enum as its number, so renumbering ClearFlags would change what existing
    // scenes mean.
    EXPECT_EQ(cam.clearFlags, Camera::ClearFlags::Depth);
    EXPECT_EQ(cam.fieldOfView, 40.0f);
    EXPECT_EQ(cam.nearClipPlane, 0.5f);
    EXPECT_EQ(cam.farClipPlane, 50.0f);
    EXPECT_EQ(cam.rect, glm::vec4(0, 0, 0.5f, 1));
}

}  // namespace
