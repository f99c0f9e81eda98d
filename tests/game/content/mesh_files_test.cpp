/*
 * Validates every mesh file below the asset directory as plain json, without the engine's own
 * loader. Sizes are checked before the values that depend on them, since the vertex count decides
 * how many colours and which indices are valid.
 */
#include <gtest/gtest.h>

#include "content_files.h"

namespace salon::testing {
namespace {

std::vector<std::filesystem::path> GeneratedMeshes() {
    std::vector<std::filesystem::path> meshes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(STRAND_ASSETS_DIR))
        if (entry.path().extension() == ".mesh") meshes.push_back(entry.path());
    return meshes;
}

TEST(GeneratedMeshTest, EveryMeshHasFinitePositionsAColourPerVertexAndTrianglesInRange) {
    const auto meshes = GeneratedMeshes();
    ASSERT_FALSE(meshes.empty());
    for (const auto& file : meshes) {
        std::ifstream in(file);
        const nlohmann::json mesh = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(mesh.is_object()) << file;
        const auto& vertices = mesh["vertices"];
        ASSERT_EQ(vertices.size() % 3, 0u) << file;
        for (const auto& v : vertices)
            ASSERT_TRUE(v.is_number()) << file << " has a non-number position";
        // Twelve numbers make 4 vertices, which need 16 colour values and allow indices 0 to 3.
        const std::size_t count = vertices.size() / 3;
        EXPECT_EQ(mesh["colors"].size(), count * 4) << file;
        const auto& triangles = mesh["triangles"];
        ASSERT_EQ(triangles.size() % 3, 0u) << file;
        EXPECT_FALSE(triangles.empty()) << file;
        // The type is tested first because converting a value that is not a number would throw.
        for (const auto& i : triangles)
            ASSERT_TRUE(i.is_number_integer() && i.get<int>() >= 0 && i.get<std::size_t>() < count)
                << file;
    }
}

}  // namespace
}  // namespace salon::testing
