/*
 * Builds one hair as a ribbon: each point of m_Points becomes a pair of vertices, at indexOffset +
 * 2 * i and the one after, in arrays that can hold other ribbons too. Colours reach the arrays as
 * they are set, while positions wait for UpdateMesh. updateCurls picks the atlas cell and its lock
 * spans, and the ribbon is trimmed across its width to those spans, in positions and texture
 * coordinates alike. _trimmed and _trimLock record the trim now in the arrays, so it can be undone
 * or compared. _changedArrays gathers what changed until TakeChangedArrays hands it over.
 */
#include "game/hair/custom_line_renderer.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "game/hair/ribbon_vertices.h"

namespace salon {

using engine::Color32;

std::shared_ptr<engine::Material> CustomLineRenderer::mat;

namespace {
// Which pairs a trim took to the lock, before they are compared with those of the last one.
std::uint8_t* TrimScratch(std::size_t points) {
    // One buffer per thread, reused: the pointer holds until the next call on the same thread, and
    // old flags stay in it until they are overwritten.
    thread_local std::vector<std::uint8_t> scratch;
    scratch.resize(points);
    return scratch.data();
}
}  // namespace

// Needs a count of at least 2, as count - 1 divides the height of one atlas row. The trim and the
// lock go because their spans were made for the old number of points.
void CustomLineRenderer::SetPointCount(int count) {
    vertexCount = count;
    _trimmed.clear();
    _trimLock.reset();
    _lock.reset();
    m_Points.assign(count, CustomLineVertex{});
    textureDy = 0.125f / static_cast<float>(count - 1);
}

void CustomLineRenderer::Awake() {
    SetPointCount(kPointsPerHair);
    m_Mesh = std::make_shared<engine::Mesh>();
    if (auto* filter = GetComponent<engine::MeshFilter>()) filter->SetMesh(m_Mesh);
    // mat is static: the first ribbon with a renderer supplies it for the others.
    if (!mat)
        if (auto* renderer = GetComponent<engine::MeshRenderer>()) mat = renderer->sharedMaterial();
    index = 0;
    vertices = std::make_shared<VertexArray>();
    colors = std::make_shared<ColorArray>();
    uv = std::make_shared<UVArray>();
}

// Replaces the arrays whole and fills them from 0, not from indexOffset, so it belongs before the
// arrays are shared with other ribbons.
void CustomLineRenderer::SetVertexCount(int aCount) {
    if (aCount < 2) {
        engine::Log::Warning("a hair ribbon needs at least two points, not " +
                             std::to_string(aCount));
        return;
    }
    SetPointCount(aCount);
    const int n = vertexCount;
    m_Mesh->SetVertices(VertexArray(2 * n, glm::vec3(0.0f)));
    // n points make n - 1 quads of two triangles each; the last six indices stay 0, two triangles
    // without area.
    m_Indices.assign(6 * n, 0);
    uv->assign(2 * n, glm::vec2(0.0f));
    colors->assign(2 * n, Color32{});
    for (int k = 0; k + 1 < n; ++k) {
        int* t = &m_Indices[6 * k];
        t[0] = 2 * k, t[1] = 2 * k + 1, t[2] = 2 * k + 2;
        t[3] = 2 * k + 1, t[4] = 2 * k + 2, t[5] = 2 * k + 3;
    }
    for (int k = 0; k < n; ++k) {
        float u = static_cast<float>(k) / static_cast<float>(n - 1);
        (*uv)[2 * k] = {u, 0.0f};
        (*uv)[2 * k + 1] = {u, 1.0f};
        (*colors)[2 * k] = (*colors)[2 * k + 1] = m_Points[k].color;
    }
    m_Mesh->SetTriangles(m_Indices);
    m_Mesh->SetColors32(*colors);
    m_Mesh->SetUV(*uv);
    *vertices = m_Mesh->vertices();
    *uv = m_Mesh->uv();
    *colors = m_Mesh->colors32();
}

void CustomLineRenderer::SetPosition(int aIndex, const glm::vec3& aPosition) {
    if (aIndex < 0 || aIndex >= vertexCount) return;
    m_Points[aIndex].position = aPosition;
}

void CustomLineRenderer::SetColor(int aIndex, Color32 aColor) {
    if (aIndex < 0 || aIndex >= vertexCount) return;
    _changedArrays |= engine::Mesh::kColors;
    // The shared array has every point's colour: the same again (the root's, on most redraws)
    // leaves its far-off memory alone.
    if (m_Points[aIndex].color == aColor) return;
    m_Points[aIndex].color = aColor;
    (*colors)[indexOffset + 2 * aIndex] = aColor;
    (*colors)[indexOffset + 2 * aIndex + 1] = aColor;
}

// Neighbouring pieces meet in the same colour: with 10 points, a = 3 and b = 6, so point 2 ends
// the first piece at aMiddle1 and point 3 starts the second there.
void CustomLineRenderer::SetColor(Color32 aStart, Color32 aMiddle1, Color32 aMiddle2,
                                  Color32 aEnd) {
    const int a = vertexCount / 3;
    const int b = (2 * vertexCount) / 3;
    lerpFrom(aStart, aMiddle1, 0, a);
    lerpFrom(aMiddle1, aMiddle2, a, b);
    lerpFrom(aMiddle2, aEnd, b, vertexCount);
}

void CustomLineRenderer::lerpFrom(Color32 fromColor, Color32 toColor, int startIndex,
                                  int lastIndex) {
    // A one-point piece would divide by zero; it takes the first colour.
    const int span = lastIndex - startIndex - 1;
    for (int i = startIndex; i < lastIndex; ++i) {
        float t = span > 0 ? static_cast<float>(i - startIndex) / static_cast<float>(span) : 0.0f;
        SetColor(i, Color32::Lerp(fromColor, toColor, t));
    }
}

void CustomLineRenderer::updateCurls() {
    const int f = index;
    const int column = f % 32;
    const int row = (f / 32) % 8;
    const float u0 = static_cast<float>(column) / 32.0f;
    // Row 0 has the highest v. Frame 37 is column 5, row 1, so u0 = 5 / 32 = 0.15625 and v0 =
    // 0.875 - 0.125 = 0.75.
    const float v0 = 0.875f - 0.125f * static_cast<float>(row);
    const auto* atlas =
        mat ? dynamic_cast<const engine::Texture2D*>(mat->mainTexture.get()) : nullptr;
    _lock = SharedLockSpansOf(atlas, f, vertexCount);
    // Comes before the loop, which needs TrimOf to give the new spans.
    Retrim();
    auto& t = *uv;
    for (int i = 0; i < vertexCount; ++i) {
        glm::vec2 c{u0, v0 + textureDy * static_cast<float>(i)};
        int even = indexOffset + 2 * i;
        t[even] = t[even + 1] = c;
        SetSpanUV(i, TrimOf(i));
    }
    _changedArrays |= engine::Mesh::kUV;
}

void CustomLineRenderer::SetShavedFrame(int frame) {
    _lock.reset();
    Retrim();
    auto& t = *uv;
    _changedArrays |= engine::Mesh::kUV;
    if (isInvisible) {
        for (int i = 0; i < 2 * vertexCount; ++i) t[indexOffset + i] = {0.0f, 0.0f};
        return;
    }
    // The frames lie side by side, 1/32 wide, from v = 0: frame 3 spans u = 0.09375 to 0.125, and
    // v climbs from 0 to just short of 1/32.
    for (int j = 0; j < vertexCount; ++j) {
        glm::vec2 c{static_cast<float>(frame + 1) / 32.0f,
                    static_cast<float>(j) / (32.0f * static_cast<float>(vertexCount))};
        int even = indexOffset + 2 * j;
        t[even] = t[even + 1] = c;
        t[flipped ? even : even + 1].x = static_cast<float>(frame) / 32.0f;
    }
}

void CustomLineRenderer::UpdateMesh() {
    if (!HasRibbonArrays()) return;
    glm::vec3* pairs = vertices->data() + indexOffset;
    _changedArrays |= engine::Mesh::kPositions;
    if (!_lock) {
        BuildRibbonVertices(m_Points.data(), vertexCount, width, pairs);
        _trimmed.clear();
        _trimLock.reset();
        return;
    }
    // Built at the whole width and trimmed at once, without widening first. The texture
    // coordinates still have the spans of TrimOf.
    std::uint8_t* trimmed = TrimScratch(static_cast<std::size_t>(vertexCount));
    BuildRibbonVertices(m_Points.data(), vertexCount, width, _lock.get(), flipped, pairs, trimmed);
    TakeTrim(trimmed);
}

LockSpan CustomLineRenderer::TrimOf(int i) const {
    const auto k = static_cast<std::size_t>(i);
    return k < _trimmed.size() && _trimmed[k] ? _trimLock.get()[k] : LockSpan{};
}

// lo and hi are shares of the cell's width. The even vertex of a pair is the right side unless the
// ribbon is flipped.
void CustomLineRenderer::SetSpanUV(int i, LockSpan span) {
    const float u0 = static_cast<float>(index % 32) / 32.0f;
    glm::vec2* pair = uv->data() + indexOffset + 2 * i;
    pair[flipped ? 1 : 0].x = u0 + span.hi / 32.0f;
    pair[flipped ? 0 : 1].x = u0 + span.lo / 32.0f;
}

bool CustomLineRenderer::HasRibbonArrays() const {
    const auto needed = static_cast<std::size_t>(indexOffset + 2 * vertexCount);
    return vertexCount >= 2 && vertices && uv && vertices->size() >= needed && uv->size() >= needed;
}

// The old trim is undone with the old spans before the new one is applied; trimming a trimmed
// ribbon would narrow it twice. Without a lock the texture coordinates are left as they were, and
// both callers rewrite them afterwards.
void CustomLineRenderer::Retrim() {
    WidenToWholeWidth();
    TrimToLock();
}

void CustomLineRenderer::WidenToWholeWidth() {
    if (_trimmed.empty() || !HasRibbonArrays()) return;
    glm::vec3* pairs = vertices->data() + indexOffset;
    // The cell's left and right sides on each cross-section.
    for (int i = 0; i < vertexCount; ++i) {
        const LockSpan s = TrimOf(i);
        glm::vec3& left = pairs[2 * i + (flipped ? 0 : 1)];
        glm::vec3& right = pairs[2 * i + (flipped ? 1 : 0)];
        // For a pair trimmed to 2 and 4 with lo = 0.25 and hi = 0.75, the whole width is 2 / 0.5 =
        // 4, so left goes to 1 and right to 5. The span must not be empty, or this divides by
        // zero.
        const glm::vec3 across = (right - left) / (s.hi - s.lo);
        left -= across * s.lo;
        right = left + across;
    }
    _changedArrays |= engine::Mesh::kPositions;
}

void CustomLineRenderer::TrimToLock() {
    if (!HasRibbonArrays()) return;
    if (!_lock) {
        _trimmed.clear();
        _trimLock.reset();
        return;
    }
    std::uint8_t* trimmed = TrimScratch(static_cast<std::size_t>(vertexCount));
    TrimRibbonToLock(vertices->data() + indexOffset, vertexCount, _lock.get(), flipped, trimmed);
    TakeTrim(trimmed);
}

void CustomLineRenderer::TakeTrim(const std::uint8_t* trimmed) {
    const auto n = static_cast<std::size_t>(vertexCount);
    const bool uvHasTrim = _trimmed.size() == n;
    const bool sameLock = uvHasTrim && _trimLock == _lock;
    bool uvChanged = !uvHasTrim;
    for (std::size_t i = 0; i < n; ++i) {
        // Most rebuilds keep every span: their texture coordinates need no new upload.
        if (sameLock && trimmed[i] == _trimmed[i]) continue;
        const LockSpan s = trimmed[i] ? _lock.get()[i] : LockSpan{};
        const LockSpan had = TrimOf(static_cast<int>(i));
        if (!uvHasTrim || had.lo != s.lo || had.hi != s.hi) {
            SetSpanUV(static_cast<int>(i), s);
            uvChanged = true;
        }
    }
    // Replaced only after the loop, where TrimOf still reads the old flags and the old lock.
    _trimmed.assign(trimmed, trimmed + n);
    if (_trimLock != _lock) _trimLock = _lock;
    _changedArrays |= engine::Mesh::kPositions | (uvChanged ? engine::Mesh::kUV : 0u);
}

// Undoes the trim in the copies only; the ribbon itself stays trimmed. first counts from the start
// of the arrays, not from indexOffset, and vertices outside this ribbon's pairs are copied as they
// are.
void CustomLineRenderer::WholeWidthSlice(int first, int count, std::vector<glm::vec3>& outVertices,
                                         std::vector<glm::vec2>& outUV) const {
    outVertices.assign(vertices->begin() + first, vertices->begin() + first + count);
    outUV.assign(uv->begin() + first, uv->begin() + first + count);
    if (_trimmed.empty()) return;
    for (int k = 0; k < count; ++k) {
        const int j = first + k - indexOffset;
        const int i = j / 2;
        if (j < 0 || i >= vertexCount) continue;
        const LockSpan s = TrimOf(i);
        // Taken from the arrays rather than the slice, which may hold only one vertex of the pair.
        const glm::vec3* pair = vertices->data() + indexOffset + 2 * i;
        const glm::vec3& left = pair[flipped ? 0 : 1];
        const glm::vec3& right = pair[flipped ? 1 : 0];
        const glm::vec3 across = (right - left) / (s.hi - s.lo);
        const bool onRight = (j % 2 == 0) != flipped;
        outVertices[k] = onRight ? left + across * (1.0f - s.lo) : left - across * s.lo;
        outUV[k].x += (onRight ? 1.0f - s.hi : -s.lo) / 32.0f;
    }
}

// Taking the marks clears them, so the caller must act on the result: a second call straight after
// returns 0.
std::uint32_t CustomLineRenderer::TakeChangedArrays() {
    const std::uint32_t changed = _changedArrays;
    _changedArrays = 0;
    return changed;
}

}  // namespace salon
