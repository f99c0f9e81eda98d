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

void CustomLineRenderer::SetPointCount(int count) {
    vertexCount = count;
    _trim.clear();
    _lock.clear();
    m_Points.assign(count, CustomLineVertex{});
    textureDy = 0.125f / static_cast<float>(count - 1);
}

void CustomLineRenderer::Awake() {
    SetPointCount(kPointsPerHair);
    m_Mesh = std::make_shared<engine::Mesh>();
    if (auto* filter = GetComponent<engine::MeshFilter>()) filter->SetMesh(m_Mesh);
    if (!mat)
        if (auto* renderer = GetComponent<engine::MeshRenderer>()) mat = renderer->sharedMaterial();
    index = 0;
    vertices = std::make_shared<VertexArray>();
    colors = std::make_shared<ColorArray>();
    uv = std::make_shared<UVArray>();
}

void CustomLineRenderer::SetVertexCount(int aCount) {
    if (aCount < 2) {
        engine::Log::Warning("a hair ribbon needs at least two points, not " +
                             std::to_string(aCount));
        return;
    }
    SetPointCount(aCount);
    const int n = vertexCount;
    m_Mesh->SetVertices(VertexArray(2 * n, glm::vec3(0.0f)));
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
    m_Points[aIndex].color = aColor;
    (*colors)[indexOffset + 2 * aIndex] = aColor;
    (*colors)[indexOffset + 2 * aIndex + 1] = aColor;
    _changedArrays |= engine::Mesh::kColors;
}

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
    const float v0 = 0.875f - 0.125f * static_cast<float>(row);
    const auto* atlas =
        mat ? dynamic_cast<const engine::Texture2D*>(mat->mainTexture.get()) : nullptr;
    const LockSpan* spans = LockSpansOf(atlas, f, vertexCount);
    if (spans)
        _lock.assign(spans, spans + vertexCount);
    else
        _lock.clear();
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
    _lock.clear();
    Retrim();
    auto& t = *uv;
    _changedArrays |= engine::Mesh::kUV;
    if (isInvisible) {
        for (int i = 0; i < 2 * vertexCount; ++i) t[indexOffset + i] = {0.0f, 0.0f};
        return;
    }
    for (int j = 0; j < vertexCount; ++j) {
        glm::vec2 c{static_cast<float>(frame + 1) / 32.0f,
                    static_cast<float>(j) / (32.0f * static_cast<float>(vertexCount))};
        int even = indexOffset + 2 * j;
        t[even] = t[even + 1] = c;
        t[flipped ? even : even + 1].x = static_cast<float>(frame) / 32.0f;
    }
}

void CustomLineRenderer::UpdateMesh() {
    if (vertexCount < 2) return;
    BuildRibbonVertices(m_Points.data(), vertexCount, width, vertices->data() + indexOffset);
    _changedArrays |= engine::Mesh::kPositions;
    // Built at the whole width: trimmed anew from there, without widening first. The texture
    // coordinates still have the spans of _trim.
    TrimToLock();
}

LockSpan CustomLineRenderer::TrimOf(int i) const {
    return _trim.empty() ? LockSpan{} : _trim[static_cast<std::size_t>(i)];
}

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

void CustomLineRenderer::Retrim() {
    WidenToWholeWidth();
    TrimToLock();
}

void CustomLineRenderer::WidenToWholeWidth() {
    if (_trim.empty() || !HasRibbonArrays()) return;
    glm::vec3* pairs = vertices->data() + indexOffset;
    // The cell's left and right sides on each cross-section.
    for (int i = 0; i < vertexCount; ++i) {
        const LockSpan s = TrimOf(i);
        glm::vec3& left = pairs[2 * i + (flipped ? 0 : 1)];
        glm::vec3& right = pairs[2 * i + (flipped ? 1 : 0)];
        const glm::vec3 across = (right - left) / (s.hi - s.lo);
        left -= across * s.lo;
        right = left + across;
    }
    _changedArrays |= engine::Mesh::kPositions;
}

void CustomLineRenderer::TrimToLock() {
    if (!HasRibbonArrays()) return;
    const int n = vertexCount;
    if (_lock.empty() || static_cast<int>(_lock.size()) != n) {
        _trim.clear();
        return;
    }
    glm::vec3* pairs = vertices->data() + indexOffset;
    const bool uvHasTrim = static_cast<int>(_trim.size()) == n;
    if (!uvHasTrim) _trim.assign(static_cast<std::size_t>(n), LockSpan{});
    bool uvChanged = !uvHasTrim;
    // A quad of the ribbon that is not flat enough to be a parallelogram maps the texture
    // differently once trimmed (its two triangles meet on another diagonal): its points keep
    // the whole width.
    bool flatBefore = true;
    for (int i = 0; i < n; ++i) {
        const bool flatAfter = i + 1 == n || FlatQuad(pairs + 2 * i);
        const LockSpan s =
            flatBefore && flatAfter ? _lock[static_cast<std::size_t>(i)] : LockSpan{};
        flatBefore = flatAfter;
        glm::vec3& left = pairs[2 * i + (flipped ? 0 : 1)];
        glm::vec3& right = pairs[2 * i + (flipped ? 1 : 0)];
        const glm::vec3 across = right - left;
        right = left + across * s.hi;
        left = left + across * s.lo;
        // Most rebuilds keep every span: their texture coordinates need no new upload.
        LockSpan& had = _trim[static_cast<std::size_t>(i)];
        if (!uvHasTrim || had.lo != s.lo || had.hi != s.hi) {
            SetSpanUV(i, s);
            uvChanged = true;
        }
        had = s;
    }
    _changedArrays |= engine::Mesh::kPositions | (uvChanged ? engine::Mesh::kUV : 0u);
}

bool CustomLineRenderer::FlatQuad(const glm::vec3* quad) const {
    // The quad's far cross-section less its near one, in the near cross-section and the
    // strand's step: a parallelogram has none of either.
    const glm::vec2 nearSide = glm::vec2(quad[0] - quad[1]);
    const glm::vec2 farSide = glm::vec2(quad[2] - quad[3]);
    const glm::vec2 step = glm::vec2(quad[2] + quad[3] - quad[0] - quad[1]) * 0.5f;
    const glm::vec2 twist = farSide - nearSide;
    const float det = std::abs(nearSide.x * step.y - nearSide.y * step.x);
    if (det < 1e-12f) return false;
    // The twist in those two directions is its cross products over det; compared unscaled.
    const float across = twist.x * step.y - twist.y * step.x;
    const float along = nearSide.x * twist.y - nearSide.y * twist.x;
    return std::abs(across) <= kFlatAcross * det && std::abs(along) <= kFlatAlong * det;
}

void CustomLineRenderer::WholeWidthSlice(int first, int count, std::vector<glm::vec3>& outVertices,
                                         std::vector<glm::vec2>& outUV) const {
    outVertices.assign(vertices->begin() + first, vertices->begin() + first + count);
    outUV.assign(uv->begin() + first, uv->begin() + first + count);
    if (_trim.empty()) return;
    for (int k = 0; k < count; ++k) {
        const int j = first + k - indexOffset;
        const int i = j / 2;
        if (j < 0 || i >= vertexCount) continue;
        const LockSpan s = TrimOf(i);
        const glm::vec3* pair = vertices->data() + indexOffset + 2 * i;
        const glm::vec3& left = pair[flipped ? 0 : 1];
        const glm::vec3& right = pair[flipped ? 1 : 0];
        const glm::vec3 across = (right - left) / (s.hi - s.lo);
        const bool onRight = (j % 2 == 0) != flipped;
        outVertices[k] = onRight ? left + across * (1.0f - s.lo) : left - across * s.lo;
        outUV[k].x += (onRight ? 1.0f - s.hi : -s.lo) / 32.0f;
    }
}

std::uint32_t CustomLineRenderer::TakeChangedArrays() {
    const std::uint32_t changed = _changedArrays;
    _changedArrays = 0;
    return changed;
}

}  // namespace salon
