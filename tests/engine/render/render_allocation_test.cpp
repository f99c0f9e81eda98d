// A steady frame (meshes changing, bones moving, a transparent sort, an overlay) allocates
// nothing, drawn whole or by its changes (FrameCache): the hair is redrawn every frame on
// phones where a stutter shows. Counted with a
// replacement of the global operator new that counts only while a frame of this test runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/render/skinned_mesh_renderer.h"
#include "gl_test_fixture.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// AddressSanitizer brings its own operator new family; replacing part of it would mismatch.
#if defined(__SANITIZE_ADDRESS__)
#define STRAND_COUNTS_ALLOCATIONS 0
#else
#define STRAND_COUNTS_ALLOCATIONS 1
void* operator new(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#endif

using namespace engine;
using namespace engine::testing_gl;

namespace {

class RenderAllocationTest : public GlRenderTest {
  protected:
    void ExpectSteadyFramesAllocateNothing(bool redrawOnlyChanges);
};

TEST_F(RenderAllocationTest, ASteadyFrameAllocatesNothing) {
    ExpectSteadyFramesAllocateNothing(false);
}

TEST_F(RenderAllocationTest, ASteadyFrameDrawnByItsChangesAllocatesNothing) {
    ExpectSteadyFramesAllocateNothing(true);
}

void RenderAllocationTest::ExpectSteadyFramesAllocateNothing(bool redrawOnlyChanges) {
    if (!STRAND_COUNTS_ALLOCATIONS)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    AddCamera()->redrawOnlyChanges = redrawOnlyChanges;
    MeshRenderer* wall = AddQuad({0, 0, 0}, 2.0f, Flat("Unlit/Opaque", {1, 0, 0, 1}), "Wall");
    AddQuad({0, 0, 1}, 1.0f, Flat("Unlit/Transparent", {0, 0, 1, 0.5f}), "GlassA");
    AddQuad({0, 0, 2}, 1.0f, Flat("Unlit/Transparent", {0, 1, 0, 0.5f}), "GlassB");
    GameObject* holder = GameObject::Create("Holder");
    auto* skinned = holder->AddComponent<SkinnedMeshRenderer>();
    skinned->sharedMesh = Square(0.5f);
    skinned->sharedMesh->SetBoneWeights(std::vector<BoneWeight>(4, BoneWeight{0, 1.0f}));
    skinned->bones.emplace_back(GameObject::Create("Bone")->transform());
    skinned->SetSharedMaterial(Flat("Unlit/Cutout", {1, 1, 1, 1}));
    auto mesh = wall->GetComponent<MeshFilter>()->mesh();
    std::vector<glm::vec3> vertices = mesh->vertices();

    auto frame = [&](int i) {
        vertices[0].x = -1.0f + 0.01f * static_cast<float>(i % 2);
        mesh->SetVertices(vertices);
        skinned->bones[0]->SetLocalPosition({0.01f * static_cast<float>(i % 5), 0, 0});
        DrawScreenOverlay({0, 0, 0, 0.25f});
        Frame();
    };
    for (int i = 0; i < 3; ++i) frame(i);  // caches, programs and buffers fill up here

    gAllocations = 0;
    gCounting = true;
    for (int i = 3; i < 10; ++i) frame(i);
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
}

}  // namespace
