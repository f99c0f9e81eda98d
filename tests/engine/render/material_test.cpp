// Named material values on their way to the built-in program: from code and from .mat files,
// read back as pixels.
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/core/asset_folder.h"
#include "engine/core/resources.h"
#include "gl_test_fixture.h"

namespace engine::testing_gl {
namespace {

// The same opaque blue in two forms: the camera clears to this one and pixels read back are
// compared with the one below, so both must change together.
const Color kBackground(0, 0, 1, 1);
const Color32 kBackground32(0, 0, 255, 255);

class MaterialRenderTest : public GlRenderTest {
  protected:
    void SetUp() override {
        GlRenderTest::SetUp();
        // A skip inside the base SetUp returns from that function alone, so without this check the
        // code below would go on to add a camera in a test that has been skipped.
        if (IsSkipped()) return;
        AddCamera(kBackground);
    }

    /// A quad facing the camera, with the normals the lit program needs.
    MeshRenderer* AddFacingQuad(float x, std::shared_ptr<Material> material) {
        MeshRenderer* r = AddQuad({x, 0, 0}, 0.8f, std::move(material));
        // The quad has four vertices and gets one normal for each, all along +z, the side the
        // camera looks at.
        r->gameObject()->GetComponent<MeshFilter>()->mesh()->SetNormals(
            std::vector<glm::vec3>(4, glm::vec3(0, 0, 1)));
        return r;
    }
};

// The light travels along -z, straight against the quads' +z normals, so the light colour arrives
// at full strength and the ambient colour is added to it. Light (0, 1, 0) with ambient (0.25, 0,
// 0) gives (0.25, 1, 0), read back as (64, 255, 0).
std::shared_ptr<Material> LitStraightOn(Color light, Color ambient) {
    auto m = std::make_shared<Material>(Shader::Find("Lit/Opaque"));
    m->SetVector("_LightDir", {0, 0, -1, 0});
    m->SetColor("_LightColor", light);
    m->SetColor("_Ambient", ambient);
    return m;
}

TEST_F(MaterialRenderTest, ARenderersOwnCopyDrawsItsNamedColourWhileTheSharedOneKeepsItsOwn) {
    auto shared = LitStraightOn({0, 1, 0, 1}, {0.25f, 0, 0, 1});
    MeshRenderer* left = AddFacingQuad(-0.5f, shared);
    AddFacingQuad(0.5f, shared);
    // Asking for material() gives this renderer its own copy, so the change must stay off the
    // shared material that the right quad still draws with.
    left->material()->SetColor("_LightColor", {0, 0, 1, 1});
    Frame();
    // Red is 0.25 * 255 = 63.75, rounded to 64. It shows that the copy took over the ambient
    // colour, which was set before copying and not touched since.
    EXPECT_TRUE(Near(ScreenAt(-0.5f, 0), Color32(64, 0, 255, 255)));
    EXPECT_TRUE(Near(ScreenAt(0.5f, 0), Color32(64, 255, 0, 255)));
    EXPECT_EQ(shared->GetColor("_LightColor"), Color(0, 1, 0, 1));
}

struct MatFileCase {
    const char* name;
    const char* json;
    // The colour at the centre of the screen. A quad that passes the cut-off is written unblended,
    // with its own alpha: 0.6 * 255 = 153.
    Color32 expected;
};

class MaterialFileRenderTest : public MaterialRenderTest,
                               public ::testing::WithParamInterface<MatFileCase> {};

TEST_P(MaterialFileRenderTest, NamedValuesFromTheFileReachTheShader) {
    test::AssetFolder assets;
    Material::RegisterLoader();
    assets.Write("Materials/Probe.mat", GetParam().json);
    auto material = Resources::Load<Material>("Materials/Probe");
    // Stops here on a failed load, so that a null material is not handed to a renderer.
    ASSERT_NE(material, nullptr);
    AddFacingQuad(0, material);
    Frame();
    EXPECT_TRUE(Near(ScreenAt(0, 0), GetParam().expected));
}

// The quad's alpha is 0.6: a cut-off above it discards the quad, one below keeps it.
INSTANTIATE_TEST_SUITE_P(
    Files, MaterialFileRenderTest,
    ::testing::Values(MatFileCase{"CutoffAboveAlphaDiscards",
                                  R"({"shader": "Unlit/Cutout", "color": [1, 0, 0, 0.6],
                        "floats": {"_Cutoff": 0.7}})",
                                  kBackground32},
                      MatFileCase{"CutoffBelowAlphaKeeps",
                                  R"({"shader": "Unlit/Cutout", "color": [1, 0, 0, 0.6],
                        "floats": {"_Cutoff": 0.3}})",
                                  Color32(255, 0, 0, 153)},
                      MatFileCase{
                          "LightAndAmbientColours",
                          R"({"shader": "Lit/Opaque", "vectors": {"_LightDir": [0, 0, -1, 0]},
                        "colors": {"_LightColor": [0, 1, 0, 1], "_Ambient": [0.25, 0, 0, 1]}})",
                          Color32(64, 255, 0, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing_gl
