/*
 * Turns a JSON mesh file into a Mesh, or into null and one logged warning. LoadMeshFile parses the
 * file and hands the document to BuildMesh, which pulls each flat number list through ReadNumbers
 * and checks the lists against each other before it touches the mesh. The first broken rule stops
 * the work, and its text travels back through `problem` into the warning.
 */
#include "engine/render/mesh_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// A flat number array of `field` as groups of `width`; false (with `problem` set) when it is
// not one. A missing field is an empty list.
bool ReadNumbers(const nlohmann::json& doc, const char* field, std::size_t width,
                 std::vector<double>& out, std::string& problem) {
    out.clear();
    auto it = doc.find(field);
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        problem = std::string("\"") + field + "\" is not an array";
        return false;
    }
    out.reserve(it->size());
    for (const nlohmann::json& v : *it) {
        if (!v.is_number()) {
            problem = std::string("\"") + field + "\" holds a value that is not a number";
            return false;
        }
        out.push_back(v.get<double>());
    }
    // The callers divide the size by `width` and index in whole groups, so a leftover number must
    // stop here: 7 numbers at width 3 are refused, 6 give two groups, and 0 passes as an empty
    // list.
    if (out.size() % width != 0) {
        problem = std::string("\"") + field + "\" has " + std::to_string(out.size()) +
                  " numbers, not a multiple of " + std::to_string(width);
        return false;
    }
    return true;
}

bool BuildMesh(const nlohmann::json& doc, Mesh& mesh, std::string& problem) {
    std::vector<double> vertices, colors, uv, triangles;
    if (!ReadNumbers(doc, "vertices", 3, vertices, problem) ||
        !ReadNumbers(doc, "colors", 4, colors, problem) ||
        !ReadNumbers(doc, "uv", 2, uv, problem) ||
        !ReadNumbers(doc, "triangles", 3, triangles, problem))
        return false;
    const std::size_t n = vertices.size() / 3;
    // Empty means the field was left out, which is allowed; a list that is present must match the
    // vertex count exactly, so 4 vertices need 16 colour numbers.
    if (!colors.empty() && colors.size() / 4 != n) {
        problem = "\"colors\" does not have one colour per vertex";
        return false;
    }
    if (!uv.empty() && uv.size() / 2 != n) {
        problem = "\"uv\" does not have one pair per vertex";
        return false;
    }
    std::vector<glm::vec3> positions(n);
    for (std::size_t i = 0; i < n; ++i)
        positions[i] = glm::vec3(vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]);
    std::vector<int> indices(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const double t = triangles[i];
        // The range test comes first, so the cast to long long only sees values it can hold. The
        // cast back then exposes fractions: with 4 vertices, 3 passes, 4 is out of range and 1.5
        // becomes 1 and differs. Without vertices every index is refused.
        if (t < 0 || t >= static_cast<double>(n) ||
            t != static_cast<double>(static_cast<long long>(t))) {
            problem = "triangle index " + nlohmann::json(t).dump() + " is not a vertex";
            return false;
        }
        indices[i] = static_cast<int>(t);
    }
    std::vector<Color32> colors32(colors.size() / 4);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Checked before the narrowing below, because converting a double outside 0..255 to an
        // 8-bit integer is undefined.
        if (colors[i] < 0 || colors[i] > 255) {
            problem = "colour channel " + nlohmann::json(colors[i]).dump() + " is outside 0..255";
            return false;
        }
    }
    for (std::size_t i = 0; i < colors32.size(); ++i) {
        auto ch = [&](std::size_t k) { return static_cast<std::uint8_t>(colors[4 * i + k]); };
        colors32[i] = {ch(0), ch(1), ch(2), ch(3)};
    }
    std::vector<glm::vec2> uvs(uv.size() / 2);
    for (std::size_t i = 0; i < uvs.size(); ++i) uvs[i] = glm::vec2(uv[2 * i], uv[2 * i + 1]);
    // The mesh is first changed here, after the last check that can fail. Bounds and normals come
    // last because they are worked out from the vertices and triangles set just before.
    mesh.SetVertices(positions);
    if (!colors32.empty()) mesh.SetColors32(colors32);
    if (!uvs.empty()) mesh.SetUV(uvs);
    mesh.SetTriangles(indices);
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
    return true;
}

}  // namespace

std::shared_ptr<Mesh> LoadMeshFile(const std::filesystem::path& file) {
    std::string error;
    std::optional<nlohmann::json> doc = ReadJsonFile(file, &error);
    // JSON that parses but is not an object is refused too: find() on an array or a number finds
    // nothing, so every field would look missing and the result would be an empty mesh.
    if (!doc || !doc->is_object()) {
        Log::Warning("Mesh: cannot read " + file.string() + (error.empty() ? "" : ": " + error));
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = file.stem().string();
    std::string problem;
    if (!BuildMesh(*doc, *mesh, problem)) {
        Log::Warning("Mesh: " + file.string() + ": " + problem + "; not loaded");
        return nullptr;
    }
    return mesh;
}

void RegisterMeshLoader() {
    Resources::RegisterLoader<Mesh>({".mesh"}, LoadMeshFile);
}

}  // namespace engine
