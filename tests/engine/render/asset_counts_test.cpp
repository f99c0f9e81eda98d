// The counts behind the diagnostics: textures and meshes alive (copies too), and what their
// GPU copies and the cached pictures hold, from the first upload through a resize to the prune
// after they are gone.
#include <gtest/gtest.h>

#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "gl_test_fixture.h"

using namespace engine;
using namespace engine::testing_gl;

namespace {

TEST(AssetCounts, TexturesAndMeshesCountFromMadeToFreedCopiesToo) {
    // The counts cover the whole process, so the test compares with what was alive at its start
    // instead of with zero.
    const std::size_t textures0 = Texture::aliveCount(), meshes0 = Mesh::aliveCount();
    {
        auto picture = std::make_shared<Texture2D>(4, 4);
        auto target = std::make_shared<RenderTexture>(8, 8);
        const Texture2D copy = *picture;
        auto mesh = Square(1.0f);
        // The mesh from Square is freed at the end of this statement, which leaves only the one it
        // was moved into. With mesh that makes two. The textures are picture, target and copy, so
        // three.
        Mesh moved = std::move(*Square(2.0f));
        EXPECT_EQ(Texture::aliveCount(), textures0 + 3);
        EXPECT_EQ(Mesh::aliveCount(), meshes0 + 2);
    }
    EXPECT_EQ(Texture::aliveCount(), textures0);
    EXPECT_EQ(Mesh::aliveCount(), meshes0);
}

// Measures changes against the figures taken in SetUp, so whatever the fixture itself holds on the
// GPU drops out of the comparison.
class GpuMemoryTest : public GlRenderTest {
  protected:
    void SetUp() override {
        GlRenderTest::SetUp();
        // The base SetUp can return without a gl; there is then nothing to measure, and camera
        // stays null.
        if (!gl) return;
        camera = AddCamera();
        before = module->gpuMemory();
    }
    /// A quad showing `texture`.
    GameObject* Show(std::shared_ptr<Texture> texture) {
        auto material = Flat("Unlit/Opaque", Color::White());
        // The reference is moved on into the material. When a caller passes a temporary,
        // destroying the quad can therefore free the texture, which the prune checks need.
        material->mainTexture = std::move(texture);
        return AddQuad({0, 0, 0}, 1.0f, material)->gameObject();
    }
    Camera* camera = nullptr;
    GpuMemory before;
};

TEST_F(GpuMemoryTest, ATextureHoldsItsPixelsMipLevelsAndDepthUntilPruned) {
    struct Case {
        const char* what;
        // A function and not a finished texture, so that each case's texture is made in its own
        // turn and none is alive during another case.
        std::function<std::shared_ptr<Texture>()> make;
        std::size_t bytes;
    };
    // A pixel takes 4 bytes and each mip level halves both sides down to 1 x 1. So 8 x 8 has 64 +
    // 16 + 4 + 1 = 85 pixels or 340 bytes, and 5 x 3 is followed by 2 x 1 and 1 x 1, 18 pixels or
    // 72 bytes. A 24-bit depth counts as 4 bytes a pixel, a 16-bit one as 2.
    const Case cases[] = {
        {"8x4 pixels", [] { return std::make_shared<Texture2D>(8, 4); }, 8 * 4 * 4},
        {"8x8 with mip levels", [] { return std::make_shared<Texture2D>(8, 8, true); },
         (64 + 16 + 4 + 1) * 4},
        {"5x3 with mip levels, halves rounded down",
         [] { return std::make_shared<Texture2D>(5, 3, true); }, (15 + 2 + 1) * 4},
        {"a target with a 24-bit depth buffer",
         [] { return std::make_shared<RenderTexture>(16, 16, 24); }, 16 * 16 * (4 + 4)},
        {"a target with a 16-bit depth buffer",
         [] { return std::make_shared<RenderTexture>(16, 16, 16); }, 16 * 16 * (4 + 2)},
        {"a target without depth", [] { return std::make_shared<RenderTexture>(16, 16, 0); },
         16 * 16 * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* quad = Show(c.make());
        Frame();
        Frame();  // drawn again: not counted twice
        EXPECT_EQ(module->gpuMemory().textures.count, before.textures.count + 1);
        EXPECT_EQ(module->gpuMemory().textures.bytes, before.textures.bytes + c.bytes);
        DestroyImmediate(quad);
        // The GPU copy is not dropped by destroying the object but in a frame drawn afterwards, so
        // the figures are read only after this one.
        Frame();
        EXPECT_EQ(module->gpuMemory().textures.count, before.textures.count);
        EXPECT_EQ(module->gpuMemory().textures.bytes, before.textures.bytes);
    }
}

// The test keeps its own reference, so the same texture object is drawn before and after. Its 128
// bytes must give way to 1024, not add up to 1152, and the count must stay at one more.
TEST_F(GpuMemoryTest, AResizedTextureCountsItsNewSizeOnly) {
    auto texture = std::make_shared<Texture2D>(8, 4);
    Show(texture);
    Frame();
    texture->Reinitialize(16, 16);
    texture->Apply();
    Frame();
    EXPECT_EQ(module->gpuMemory().textures.count, before.textures.count + 1);
    EXPECT_EQ(module->gpuMemory().textures.bytes, before.textures.bytes + 16 * 16 * 4);
}

TEST_F(GpuMemoryTest, AMeshHoldsTheBytesOfItsBuffersUntilPruned) {
    MeshRenderer* quad = AddQuad({0, 0, 0}, 1.0f, Flat("Unlit/Opaque", Color::White()));
    // Buffers are counted once the mesh has been drawn, so a frame comes before each reading.
    Frame();
    // Four positions, four texture coordinates and six indices.
    const std::size_t square = 4 * sizeof(glm::vec3) + 4 * sizeof(glm::vec2) + 6 * sizeof(int);
    EXPECT_EQ(module->gpuMemory().meshes.count, before.meshes.count + 1);
    EXPECT_EQ(module->gpuMemory().meshes.bytes, before.meshes.bytes + square);

    // The mesh belongs to the quad's filter, so this reference is not used after the quad is
    // destroyed below.
    Mesh& mesh = *quad->GetComponent<MeshFilter>()->mesh();
    std::vector<Color32> colors(4, Color32{255, 0, 0, 255});
    mesh.SetColors32(colors);
    mesh.SetVertices(mesh.vertices());  // the same size: uploaded again, no more memory
    Frame();
    EXPECT_EQ(module->gpuMemory().meshes.bytes, before.meshes.bytes + square + 4 * sizeof(Color32));

    DestroyImmediate(quad->gameObject());
    Frame();
    EXPECT_EQ(module->gpuMemory().meshes.count, before.meshes.count);
    EXPECT_EQ(module->gpuMemory().meshes.bytes, before.meshes.bytes);
}

TEST_F(GpuMemoryTest, ACachedPictureOfTheScreenIsCountedWhileItIsKept) {
    constexpr int kLayer = 8;
    // The field is a mask with one bit for each layer, so layer 8 is the value 256. The quad has
    // to be put on that layer or there would be nothing to keep a picture of.
    camera->cachedLayers = 1 << kLayer;
    AddQuad({0, 0, -1}, 1.0f, Flat("Unlit/Opaque", Color::White()))->gameObject()->SetLayer(kLayer);
    Frame();
    const GpuMemory kept = module->gpuMemory();
    EXPECT_EQ(kept.pictures.count, before.pictures.count + 1);
    // Colour, and a depth of 16 or more bits as the screen has.
    const std::size_t pixels = kScreenSize * kScreenSize;
    EXPECT_GE(kept.pictures.bytes - before.pictures.bytes, pixels * (4 + 2));
    EXPECT_LE(kept.pictures.bytes - before.pictures.bytes, pixels * (4 + 4));

    // With no layer left in the mask, the next frame has to give the picture's memory back, though
    // the camera and the quad live on.
    camera->cachedLayers = 0;
    Frame();
    EXPECT_EQ(module->gpuMemory().pictures.count, before.pictures.count);
    EXPECT_EQ(module->gpuMemory().pictures.bytes, before.pictures.bytes);
}

}  // namespace
