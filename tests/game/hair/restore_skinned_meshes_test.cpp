/*
 * Checks that pausing and resuming the application each raise the version counters of the merged
 * hair mesh's positions, colours and texture coordinates, while the vertex values stay the same.
 */
#include "game/hair/restore_skinned_meshes.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "game/salon_fixture.h"

using namespace salon;
using salon::testing::SalonTest;

TEST_F(SalonTest, PauseAndResumeHandTheHairMeshItsArraysAgain) {
    CharacterHolder* holder = MakeHolder(2);
    engine::GameObject::Create("Restore")->AddComponent<RestoreSkinnedMeshes>();
    Step();
    const engine::Mesh& mesh = *holder->mergedMesh;
    const std::vector<glm::vec3> before = mesh.vertices();
    // The versions are read anew for each change, so the resume has to raise them again by itself.
    for (bool paused : {true, false}) {
        const auto positions = mesh.version(engine::Mesh::kPositions);
        const auto colours = mesh.version(engine::Mesh::kColors);
        const auto uv = mesh.version(engine::Mesh::kUV);
        eng->SetApplicationPaused(paused);
        EXPECT_GT(mesh.version(engine::Mesh::kPositions), positions);
        EXPECT_GT(mesh.version(engine::Mesh::kColors), colours);
        EXPECT_GT(mesh.version(engine::Mesh::kUV), uv);
    }
    EXPECT_EQ(mesh.vertices(), before);
}
