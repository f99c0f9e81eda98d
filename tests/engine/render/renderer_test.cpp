// Renderer components on the CPU side: no GL context is needed to build, place and skin them.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/expect_near.h"

using namespace engine;

namespace {

// A 1 x 1 square around the origin in the z = 0 plane, so its half extents are 0.5 and scaling or
// turning it leaves its centre in place. The bounds are worked out last because they need the
// vertices.
std::shared_ptr<Mesh> UnitQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

// Transforms a point: w = 1 lets the matrix's translation take effect. The result is not divided
// by w, so this suits placing matrices and not a perspective projection.
glm::vec3 Apply(const glm::mat4& m, const glm::vec3& p) {
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

class RendererTest : public testing::Test {
  protected:
    MeshRenderer* AddQuad(const char* name = "Quad") {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<MeshFilter>()->SetMesh(UnitQuad());
        return go->AddComponent<MeshRenderer>();
    }

    Engine eng;
};

TEST_F(RendererTest, MaterialIsCopiedOnFirstAccessAndSharedMaterialStaysUntouched) {
    auto shared = std::make_shared<Material>(Shader::Find("Unlit/Transparent"));
    shared->name = "Hair";
    MeshRenderer* a = AddQuad("A");
    MeshRenderer* b = AddQuad("B");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first access copies the shared material and puts the copy in the renderer's own slot, so
    // the write below reaches neither `shared` nor renderer B, which still draws it.
    std::shared_ptr<Material> own = a->material();
    own->color = Color(1, 0, 0, 1);
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own) << "the copy is made once";
    EXPECT_EQ(a->sharedMaterial(), own) << "from now on the renderer draws its copy";
    EXPECT_EQ(own->shader, shared->shader);
    EXPECT_EQ(shared->color, Color::White());
    EXPECT_EQ(b->sharedMaterial(), shared);

    a->SetSharedMaterial(shared);
    // Setting a shared material drops the earlier copy from the renderer. `own` still holds that
    // copy here, so the new one cannot have the same address by chance.
    EXPECT_NE(a->material(), own) << "a new shared material is copied again on access";
}

TEST_F(RendererTest, MaterialOfARendererWithoutOneIsNeverNull) {
    MeshRenderer* r = AddQuad();
    ASSERT_NE(r->material(), nullptr);
    // The access above did more than return a default: it filled the renderer's empty list with
    // one material that uses the opaque shader.
    EXPECT_EQ(r->sharedMaterials().size(), 1u);
    EXPECT_EQ(r->material()->shader->name, "Unlit/Opaque");
}

TEST_F(RendererTest, VisibleToACameraThroughItsLayerWhileEnabledAndActive) {
    MeshRenderer* r = AddQuad();
    Camera* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    r->gameObject()->SetLayer(9);
    cam->cullingMask = 1 << 9;
    EXPECT_TRUE(r->IsVisibleTo(*cam));
    cam->cullingMask = ~(1 << 9);
    EXPECT_FALSE(r->IsVisibleTo(*cam));
    // All layers are let through from here on, so the two refusals that follow come from the
    // disabled component and the inactive object. The renderer is enabled again in between to keep
    // the two causes apart.
    cam->cullingMask = ~0;
    r->SetEnabled(false);
    EXPECT_FALSE(r->IsVisibleTo(*cam));
    r->SetEnabled(true);
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(r->IsVisibleTo(*cam));
}

TEST_F(RendererTest, MeshRendererBoundsFollowTheTransform) {
    MeshRenderer* r = AddQuad();
    Transform* t = r->transform();
    t->SetLocalPosition({3, 1, 0});
    t->SetLocalScale({2, 4, 1});
    t->SetLocalEulerAngles({0, 0, 90});
    // Half extents of 0.5 scaled by 2 and 4 give (1, 2), and the quarter turn swaps them to (2,
    // 1). The centre is the object's position, as the mesh is centred on its origin.
    const Bounds b = r->bounds();
    ExpectNear(b.center, {3, 1, 0});
    ExpectNear(b.extents, {2, 1, 0});  // turned a quarter: the tall side lies along x
}

TEST_F(RendererTest, MeshRendererWithoutAMeshDrawsNothing) {
    GameObject* go = GameObject::Create("Empty");
    MeshRenderer* r = go->AddComponent<MeshRenderer>();
    Camera* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    RenderItem item;
    EXPECT_FALSE(r->PrepareDraw(*cam, item));
    // Two different ways to have no mesh: above there is no filter at all, from here on there is a
    // filter that holds none.
    go->AddComponent<MeshFilter>();
    EXPECT_FALSE(r->PrepareDraw(*cam, item));
}

// Three strands of one vertex each, as the hair holder builds them: bone k carries vertex k.
class SkinnedMeshTest : public RendererTest {
  protected:
    void SetUp() override {
        mesh = std::make_shared<Mesh>();
        // All three vertices are the same point, so any difference between them after skinning
        // comes from their bones.
        mesh->SetVertices({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
        mesh->SetBoneWeights({{0, 1.0f}, {1, 1.0f}, {2, 1.0f}});
        mesh->SetBindposes({glm::mat4(1.0f), glm::mat4(1.0f), glm::mat4(1.0f)});
        mesh->RecalculateBounds();
        holder = GameObject::Create("Holder");
        skinned = holder->AddComponent<SkinnedMeshRenderer>();
        skinned->sharedMesh = mesh;
        for (int k = 0; k < 3; ++k) {
            GameObject* strand = GameObject::Create("Strand" + std::to_string(k));
            // Strand k stands at x = k. The strands are not children of the holder, so moving the
            // holder does not move them.
            strand->transform()->SetLocalPosition({static_cast<float>(k), 0, 0});
            skinned->bones.emplace_back(strand->transform());
        }
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
    }

    // Works out on the CPU where a vertex ends up, from the matrices that PrepareDraw left in the
    // item. It reads the first bone alone, which is enough because each vertex here has its full
    // weight on one bone. `item.skin` must not be null.
    glm::vec3 DrawnVertex(const RenderItem& item, int v) const {
        const int bone = mesh->boneWeights()[v].boneIndex0;
        return Apply((*item.skin)[bone], mesh->vertices()[v]);
    }

    std::shared_ptr<Mesh> mesh;
    GameObject* holder = nullptr;
    SkinnedMeshRenderer* skinned = nullptr;
    Camera* camera = nullptr;
};

TEST_F(SkinnedMeshTest, EachVertexFollowsItsOwnBone) {
    skinned->bones[2]->SetLocalEulerAngles({0, 0, -90});
    RenderItem item;
    ASSERT_TRUE(skinned->PrepareDraw(*camera, item));
    ASSERT_NE(item.skin, nullptr);
    ASSERT_EQ(item.skin->size(), 3u);
    ExpectNear(DrawnVertex(item, 0), {0, 1, 0});
    ExpectNear(DrawnVertex(item, 1), {1, 1, 0});
    // A turn by -90 degrees about z takes (0, 1, 0) to (1, 0, 0), and the bone's own position adds
    // 2 to x.
    ExpectNear(DrawnVertex(item, 2), {3, 0, 0});  // turned clockwise about its root

    skinned->bones[1]->SetLocalPosition({5, 5, 0});
    ASSERT_TRUE(skinned->PrepareDraw(*camera, item));
    ExpectNear(DrawnVertex(item, 1), {5, 6, 0});  // the matrices follow the bones every draw
}

TEST_F(SkinnedMeshTest, BindPoseIsAppliedBeforeTheBone) {
    std::vector<glm::mat4> bindposes(3, glm::mat4(1.0f));
    // Moves the vertex from (0, 1, 0) down to the origin. Bone 0 stands at the origin unturned, so
    // it leaves the vertex there.
    bindposes[0] = glm::translate(glm::mat4(1.0f), glm::vec3(0, -1, 0));
    mesh->SetBindposes(bindposes);
    RenderItem item;
    ASSERT_TRUE(skinned->PrepareDraw(*camera, item));
    ExpectNear(DrawnVertex(item, 0), {0, 0, 0});
}

TEST_F(SkinnedMeshTest, AMissingBoneFollowsTheRenderer) {
    holder->transform()->SetLocalPosition({0, 10, 0});
    // The list keeps its three entries; the middle one now names a destroyed object.
    DestroyImmediate(skinned->bones[1]->gameObject());
    // A vertex naming a bone past the list gets a matrix too, so the GPU never reads past it.
    mesh->SetBoneWeights({{0, 1.0f}, {1, 1.0f}, {4, 1.0f}});
    RenderItem item;
    ASSERT_TRUE(skinned->PrepareDraw(*camera, item));
    // The highest bone index used is 4, so five matrices are needed although the list has three
    // entries. Both the destroyed bone and the index past the end take the holder's matrix: (0, 1,
    // 0) raised by 10 is (0, 11, 0).
    ASSERT_EQ(item.skin->size(), 5u);
    ExpectNear(DrawnVertex(item, 1), {0, 11, 0});
    ExpectNear(DrawnVertex(item, 2), {0, 11, 0});
}

TEST_F(SkinnedMeshTest, BoundsHoldEveryBoneAndWithoutBonesTheMeshIsPlacedByItsObject) {
    // The strands carry their vertices to x = 0, 1 and 2, all at y = 1. The checks on x allow a
    // box larger than that, but it must stay centred on that height.
    Bounds b = skinned->bounds();
    EXPECT_LE(b.min().x, 0.0f);
    EXPECT_GE(b.max().x, 2.0f);
    EXPECT_NEAR(b.center.y, 1.0f, 1e-4f);

    skinned->bones.clear();
    holder->transform()->SetLocalPosition({0, 0, 7});
    RenderItem item;
    ASSERT_TRUE(skinned->PrepareDraw(*camera, item));
    // No bones means no matrices at all: the item carries a null skin, and objectToWorld alone
    // places the mesh.
    EXPECT_EQ(item.skin, nullptr);
    ExpectNear(Apply(item.objectToWorld, {0, 0, 0}), {0, 0, 7});
}

TEST(MeshTest, HandingAMeshItsOwnArraysMarksThemChanged) {
    Mesh mesh;
    mesh.SetVertices({{1, 2, 3}});
    mesh.SetColors32({Color32(1, 2, 3, 4)});
    mesh.SetUV({{0.5f, 0.5f}});
    const auto before =
        mesh.version(Mesh::kPositions) + mesh.version(Mesh::kColors) + mesh.version(Mesh::kUV);
    // Setting an array counts as a change even when the contents are equal, so each of the three
    // versions goes up by one and their sum by 3. The values must also survive being handed back
    // to the mesh they came from.
    mesh.SetVertices(mesh.vertices());
    mesh.SetColors32(mesh.colors32());
    mesh.SetUV(mesh.uv());
    EXPECT_EQ(
        mesh.version(Mesh::kPositions) + mesh.version(Mesh::kColors) + mesh.version(Mesh::kUV),
        before + 3);
    EXPECT_EQ(mesh.vertices()[0], glm::vec3(1, 2, 3));
    EXPECT_EQ(mesh.colors32()[0], Color32(1, 2, 3, 4));
}

}  // namespace
