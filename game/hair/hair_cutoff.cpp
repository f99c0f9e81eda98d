/*
 * Turns the outer part of a ribbon into a separate falling piece. StartAnimating puts the object
 * where the strand is, has BuildMesh copy the ribbon section, registers with the batch and starts
 * two tweens, one for the fall and one for the turn. The batch can then draw the piece from
 * DrawMatrix and the drawn texture coordinates, until the end of the fall calls RemoveMe.
 */
#include "game/hair/hair_cutoff.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair_cutoff_batch.h"

namespace salon {

void HairCutoff::StartAnimating() {
    if (!lineRenderer) {  // nothing to copy: the piece would be an empty object forever
        engine::Destroy(gameObject());
        return;
    }
    indexOffset = lineRenderer->indexOffset;
    engine::Transform* strand = lineRenderer->transform();
    transform()->SetPosition(strand->position());
    transform()->SetRotation(strand->rotation());
    BuildMesh();
    // Taken after the strand's rotation is set and before the tween turns the object. middle()
    // adds this fixed offset to the falling position, so the turn does not swing the piece
    // sideways.
    _middleOffset = transform()->TransformDirection(_middle);
    if (!batch) batch = HairCutoffBatch::InScene();
    batch->Add(this);

    auto& random = engine::Random::Current();
    const float r1 = random.value();
    const float r2 = random.value();
    const float r3 = random.value();
    _mirrored = batch && batch->TakeMirrorTurn();
    const glm::vec3 from = transform()->position();
    // Sideways drift between −0.05 and 0.05; a draw of 0.5 gives none.
    const float dx = 0.1f * r2 - 0.05f;
    engine::Tween::MoveAlongPath(
        gameObject(),
        {{from.x + dx, from.y + 0.01f * r1, from.z}, {from.x + dx, from.y - kFallHeight, from.z}},
        {.time = kFallTime,
         .easeType = engine::EaseType::EaseOutQuad,
         .name = "MoveHair",
         .onComplete = [this] { RemoveMe(); }});
    engine::Tween::RotateBy(
        gameObject(), {0.0f, 0.0f, r3 - 0.5f},
        {.time = kTurnTime, .easeType = engine::EaseType::EaseInQuad, .isLocal = true});
}

namespace {
template <typename T>
std::vector<T> Slice(const std::shared_ptr<std::vector<T>>& array, int first, int count) {
    // Returns before the array is touched, since a missing array also leads to a count of 0. For
    // larger counts the caller has already limited the range.
    if (count <= 0) return {};
    return std::vector<T>(array->begin() + first, array->begin() + first + count);
}
// Texture rows run from the root (low v) to the tip of a lock; a piece shorter than `span`
// is stretched back from its tip to cover it.
std::vector<glm::vec2> SnippetUV(std::vector<glm::vec2> uv, float span) {
    if (uv.empty()) return uv;
    const float tip = uv.back().y;
    const float reach = tip - uv.front().y;
    if (reach >= span) return uv;
    // The tip keeps its v and the rest moves away from it: with span 0.05, v from 0.10 to 0.12
    // becomes 0.07 to 0.12. A piece with no reach is left alone, which avoids dividing by zero.
    for (glm::vec2& c : uv) c.y = reach > 0.0f ? tip - (tip - c.y) * span / reach : c.y;
    return uv;
}
}  // namespace

void HairCutoff::BuildMesh() {
    const CustomLineRenderer& ribbon = *lineRenderer;
    // With indexOffset 360, startIndex 20 and 18 points, the piece starts at vertex 380 and has 36
    // − 20 = 16 vertices, or eight points.
    const int first = indexOffset + std::max(0, startIndex);
    // A start beyond the ribbon (or arrays shorter than it) gives an empty piece, never a
    // read outside the shared arrays.
    int count = 2 * ribbon.vertexCount - std::max(0, startIndex);
    const auto available = [&](const auto& array) {
        return array ? static_cast<int>(array->size()) - first : 0;
    };
    count = std::min(
        {count, available(ribbon.vertices), available(ribbon.colors), available(ribbon.uv)});

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    if (count > 0) ribbon.WholeWidthSlice(first, count, vertices, uv);
    glm::vec3 low(0.0f), high(0.0f);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        low = i == 0 ? vertices[i] : glm::min(low, vertices[i]);
        high = i == 0 ? vertices[i] : glm::max(high, vertices[i]);
    }
    _middle = 0.5f * (low + high);
    _halfSize = 0.5f * (high - low);
    const std::vector<engine::Color32> colors = Slice(ribbon.colors, first, count);
    // textureDy times the number of steps is the v height of the whole lock, so 0.125 gives a
    // shortest span of 0.05. The mesh itself keeps the unstretched coordinates.
    _drawnUV = SnippetUV(uv, kShortestDrawnShare * ribbon.textureDy *
                                 static_cast<float>(std::max(0, ribbon.vertexCount - 1)));
    std::vector<int> triangles;
    triangles.reserve(std::max(0, count - 2) * 3);
    // Each vertex with the next two forms a triangle, so 16 vertices give 14 and fewer than three
    // give none.
    for (int i = 0; i + 2 < count; ++i) triangles.insert(triangles.end(), {i, i + 1, i + 2});

    _mesh = std::make_shared<engine::Mesh>();
    _mesh->name = "HairCutoff";
    _mesh->SetVertices(vertices);
    _mesh->SetColors32(colors);
    _mesh->SetUV(uv);
    _mesh->SetTriangles(triangles);
    auto* renderer = gameObject()->AddComponent<engine::MeshRenderer>();
    if (CustomLineRenderer::mat) renderer->SetSharedMaterial(CustomLineRenderer::mat);
    renderer->SetEnabled(false);  // drawn by the batch
    gameObject()->AddComponent<engine::MeshFilter>()->SetMesh(_mesh);
}

glm::vec3 HairCutoff::middle() const {
    return transform()->position() + _middleOffset;
}

// Read from right to left: the middle goes to the origin, the piece is mirrored in its own x,
// turned, then placed at the world middle. Mirroring after the turn would reverse the turn as
// well.
glm::mat4 HairCutoff::DrawMatrix() const {
    const glm::mat4 turned =
        glm::translate(glm::mat4(1.0f), middle()) * glm::mat4_cast(transform()->rotation());
    const glm::vec3 flip(_mirrored ? -1.0f : 1.0f, 1.0f, 1.0f);
    return glm::translate(glm::scale(turned, flip), -_middle);
}

// Lets go of the piece's own hold on the mesh and then the filter's; the mesh is freed once no
// other shared pointer holds it.
void HairCutoff::RemoveMe() {
    _mesh.reset();
    if (auto* filter = GetComponent<engine::MeshFilter>()) {
        filter->SetMesh(nullptr);
        engine::Destroy(filter);
    }
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) engine::Destroy(renderer);
    engine::Destroy(gameObject());
}

}  // namespace salon
