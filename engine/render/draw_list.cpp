/*
 * Turns a camera's renderers into a sorted list of draws, sends them to the device, and describes
 * them by hashes and pixel rectangles for telling what changed. Build() comes first: the other
 * methods work on its entries, and an index is good only until the next Build(). Entries point at
 * renderers and materials without owning them, so those must outlive the use of the list. Submit()
 * may join neighbouring entries, but the hashes and rectangles are always per entry or per part of
 * its mesh.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/content_hash.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {

bool BackToFront(int queue) {
    return queue >= Shader::kTransparentQueue;
}

}  // namespace

// Makes one entry for each material of a renderer that passes the layer, visibility and
// PrepareDraw() tests. The order of `renderers` matters, as it settles ties in the sort.
void DrawList::Build(const Camera& camera, const std::vector<Renderer*>& renderers, int layers) {
    entries_.clear();
    batches_.NextList();
    join_ = camera.joinSmallDraws;
    const glm::vec3 eye = camera.transform()->position();
    const glm::vec3 forward = camera.forward();
    std::uint32_t sequence = 0;
    for (Renderer* renderer : renderers) {
        // Layer 3 is tested with bit value 8.
        if ((layers & (1 << renderer->gameObject()->layer())) == 0) continue;
        if (!renderer->IsVisibleTo(camera)) continue;
        RenderItem item;
        if (!renderer->PrepareDraw(camera, item) || !item.mesh) continue;
        float distance = 0.0f;
        bool distanceKnown = false;
        int slot = -1;
        for (const std::shared_ptr<Material>& material : renderer->sharedMaterials()) {
            // Counted before the null check, so slot stays the material's index in
            // sharedMaterials() even after an empty place.
            ++slot;
            if (!material) continue;
            const int queue = material->renderQueue();
            if (BackToFront(queue) && !distanceKnown) {
                // Depth along the view direction, not straight-line distance, so objects side by
                // side in a plane facing the camera tie. It is worked out once per renderer, and
                // only if a transparent material needs it.
                distance = glm::dot(renderer->bounds().center - eye, forward);
                distanceKnown = true;
            }
            entries_.push_back({item, renderer, slot, material.get(), queue, renderer->sortingOrder,
                                distance, sequence++});
        }
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (BackToFront(a.queue) && a.distance != b.distance) return a.distance > b.distance;
        // No two entries share a sequence number, so the order is complete and std::sort needs no
        // stability to give the same result each time.
        return a.sequence < b.sequence;
    });
}

// `only`, when given, needs a flag for each entry; entries with a false flag are passed over.
void DrawList::Submit(RenderDevice& device, const std::vector<bool>* only) {
    auto drawn = [&](std::size_t i) { return !only || (*only)[i]; };
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!drawn(i)) continue;
        const Entry& e = entries_[i];
        run_.assign(1, &e.item);
        if (join_ && DrawBatches::Joinable(e.item)) {
            const std::uint64_t look = DrawBatches::LookOf(*e.material);
            for (std::size_t j = i + 1; j < entries_.size(); ++j) {
                // A skipped entry does not end a run: with entries 0 and 2 wanted and alike, they
                // join across entry 1.
                if (!drawn(j)) continue;
                const Entry& next = entries_[j];
                // Comparing pointers first saves hashing when neighbours share one material. The
                // first entry that does not fit ends the run, since reaching past it would change
                // the drawing order.
                if (!DrawBatches::Joinable(next.item) ||
                    (next.material != e.material && DrawBatches::LookOf(*next.material) != look))
                    break;
                run_.push_back(&next.item);
                // Moves the outer loop past what was joined: a run of entries 0 and 1 leaves i at
                // 1, and the loop goes on at 2.
                i = j;
            }
        }
        // A lone entry draws its own mesh with its own placement. A joined mesh is already in
        // world space, hence the identity matrix.
        if (run_.size() == 1)
            device.Draw(*e.item.mesh, *e.material, e.item.objectToWorld, e.item.skin);
        else
            device.Draw(batches_.Join(run_), *e.material, glm::mat4(1.0f));
    }
}

// A material without a shader does not count against the answer, and an empty list gives true.
bool DrawList::AllTestDepth() const {
    for (const Entry& e : entries_)
        if (e.material->shader && !e.material->shader->zTest) return false;
    return true;
}

void DrawList::AddEntry(ContentHash& hash, const Entry& e) {
    hash.Add(e.item.mesh->anyVersion());
    hash.Add(e.item.objectToWorld);
    const std::size_t bones = e.item.skin ? e.item.skin->size() : 0;
    // The count goes in even when it is 0, so a change in the number of bones alters the hash too.
    hash.Add(bones);
    if (bones) hash.AddBytes(e.item.skin->data(), bones * sizeof(glm::mat4));
    e.material->AddTo(hash);
}

void DrawList::AddTo(ContentHash& hash) const {
    for (const Entry& e : entries_) AddEntry(hash, e);
}

std::uint64_t DrawList::HashOf(std::size_t i) const {
    ContentHash hash;
    AddEntry(hash, entries_[i]);
    return hash.value();
}

namespace {

/// Pixels of a viewport (x, y, width, height within it) that a box of NDC points can touch.
glm::ivec4 PixelsOf(glm::vec2 lo, glm::vec2 hi, const glm::ivec4& viewport) {
    // The callers start with lo above hi, so this is a box that no point was added to.
    if (hi.x < lo.x) return {0, 0, 0, 0};
    const glm::vec2 size(viewport.z, viewport.w);
    // The box grows by a pixel on each side before clamping: in a viewport 100 wide, -0.5..0.5
    // covers pixels 25 to 75 and becomes 24 to 76. A box wholly outside collapses onto one edge
    // and comes back empty.
    const glm::ivec2 a(
        glm::clamp(glm::floor((lo * 0.5f + 0.5f) * size) - 1.0f, glm::vec2(0.0f), size));
    const glm::ivec2 b(
        glm::clamp(glm::ceil((hi * 0.5f + 0.5f) * size) + 1.0f, glm::vec2(0.0f), size));
    if (b.x <= a.x || b.y <= a.y) return {0, 0, 0, 0};
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

template <typename T>
void AddAt(ContentHash& hash, const std::vector<T>& values, std::size_t at) {
    // A missing attribute adds nothing here; ShellHashOf() takes in the array lengths, so one that
    // appears or goes shows there.
    if (at < values.size()) hash.Add(values[at]);
}

}  // namespace

// Splits one entry's mesh into groups of connected triangles and gives each a content hash and a
// pixel rectangle, so a change in one group can be told from the others. Results sit at the same
// index in both arrays.
void DrawList::PartsOf(std::size_t i, const glm::mat4& viewProjection, const glm::ivec4& viewport,
                       Parts& parts) const {
    parts.hashes.clear();
    parts.rects.clear();
    const RenderItem& item = entries_[i].item;
    const Mesh& mesh = *item.mesh;
    const std::vector<glm::vec3>& vertices = mesh.vertices();
    const std::vector<int>& triangles = mesh.triangles();
    // Vertices joined by triangles are one part (union-find, roots the lowest index).
    PartScratch& k = scratch_;
    // The scratch arrays are reused between calls to save allocations, so two calls on the same
    // list must not overlap in time.
    std::vector<int>& root = k.root;
    root.assign(vertices.size(), -1);
    // Follows the links to the root and shortens the path on the way, which keeps later lookups
    // quick.
    auto find = [&](int v) {
        while (root[v] != v) v = root[v] = root[root[v]];
        return v;
    };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int corner[3];
        for (int k = 0; k < 3; ++k) {
            const int v = triangles[t + k];
            // Leaves both result arrays empty, as they were cleared at the start.
            if (v < 0 || static_cast<std::size_t>(v) >= vertices.size()) return;
            if (root[v] < 0) root[v] = v;
            corner[k] = v;
        }
        for (int k = 1; k < 3; ++k) {
            const int a = find(corner[0]), b = find(corner[k]);
            // The lower index becomes the root: triangles 0, 1, 2 and 2, 3, 4 share vertex 2 and
            // all end at root 0, while 5, 6, 7 form a part with root 5.
            if (a != b) root[std::max(a, b)] = std::min(a, b);
        }
    }
    const bool skinned = item.skin && !item.skin->empty();
    const std::vector<BoneWeight>& weights = mesh.boneWeights();
    const glm::mat4 placed = viewProjection * item.objectToWorld;
    std::vector<int>& partOf = k.partOf;
    partOf.assign(vertices.size(), -1);
    std::vector<ContentHash>& hashes = k.hashes;
    std::vector<glm::vec2>&lo = k.lo, &hi = k.hi;
    std::vector<bool>& behind = k.behind;
    std::vector<std::size_t>& lastBone = k.lastBone;
    hashes.clear();
    lo.clear();
    hi.clear();
    behind.clear();
    lastBone.clear();
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        if (root[v] < 0) continue;  // on no triangle: never drawn
        const int r = find(static_cast<int>(v));
        // A root is the lowest vertex of its part, so parts are numbered by their first vertex,
        // and unchanged triangles give unchanged numbers.
        if (partOf[r] < 0) {
            partOf[r] = static_cast<int>(hashes.size());
            hashes.emplace_back();
            lo.emplace_back(std::numeric_limits<float>::max());
            hi.emplace_back(-std::numeric_limits<float>::max());
            behind.push_back(false);
            // No real bone has this index, so the first vertex of a skinned part always adds its
            // matrix.
            lastBone.push_back(~std::size_t{0});
        }
        const auto p = static_cast<std::size_t>(partOf[r]);
        ContentHash& h = hashes[p];
        h.Add(vertices[v]);
        AddAt(h, mesh.colors32(), v);
        AddAt(h, mesh.uv(), v);
        AddAt(h, mesh.normals(), v);
        glm::vec4 clip;
        if (skinned) {
            const std::size_t bone =
                v < weights.size() ? static_cast<std::size_t>(std::max(weights[v].boneIndex0, 0))
                                   : 0;
            // Clamped at both ends: with 3 bones, index 7 uses bone 2 and a negative one uses bone
            // 0.
            const std::size_t b = std::min(bone, item.skin->size() - 1);
            // The matrix is added only when the bone differs from that of the part's previous
            // vertex. A moved bone therefore changes just the parts that use it.
            if (b != lastBone[p]) h.Add((*item.skin)[b]), lastBone[p] = b;
            clip = viewProjection * ((*item.skin)[b] * glm::vec4(vertices[v], 1.0f));
        } else {
            clip = placed * glm::vec4(vertices[v], 1.0f);
        }
        // Written as a negated test so that NaN lands here too. The division by w would mean
        // nothing, so the part claims the whole viewport below; its hash already holds this
        // vertex.
        if (!(clip.w > 1e-6f)) {
            behind[p] = true;
            continue;
        }
        lo[p] = glm::min(lo[p], glm::vec2(clip) / clip.w);
        hi[p] = glm::max(hi[p], glm::vec2(clip) / clip.w);
    }
    for (std::size_t p = 0; p < hashes.size(); ++p) {
        parts.hashes.push_back(hashes[p].value());
        parts.rects.push_back(behind[p] ? glm::ivec4(0, 0, viewport.z, viewport.w)
                                        : PixelsOf(lo[p], hi[p], viewport));
    }
}

// Covers what the part hashes leave out: the mesh itself, its triangles, array lengths, placement
// and material. Vertex values and bone matrices are absent on purpose, since PartsOf() hashes
// those part by part.
std::uint64_t DrawList::ShellHashOf(std::size_t i) const {
    const Entry& e = entries_[i];
    const Mesh& mesh = *e.item.mesh;
    ContentHash hash;
    hash.Add(&mesh);
    hash.Add(mesh.version(Mesh::kTriangles));
    hash.Add(mesh.version(Mesh::kBones));
    hash.Add(mesh.vertices().size());
    hash.Add(mesh.colors32().size());
    hash.Add(mesh.uv().size());
    hash.Add(mesh.normals().size());
    hash.Add(e.item.skin ? e.item.skin->size() : 0);
    hash.Add(e.item.objectToWorld);
    e.material->AddTo(hash);
    return hash.value();
}

// Bounds the entry as a whole, using the same bone choice and depth test as PartsOf(). Vertices on
// no triangle count here, so the result can be larger than the parts' rectangles together.
glm::ivec4 DrawList::ScreenRectOf(std::size_t i, const glm::mat4& viewProjection,
                                  const glm::ivec4& viewport) const {
    const RenderItem& item = entries_[i].item;
    const std::vector<glm::vec3>& vertices = item.mesh->vertices();
    const std::vector<BoneWeight>& weights = item.mesh->boneWeights();
    const glm::ivec4 whole(0, 0, viewport.z, viewport.w);
    const glm::mat4 placed = viewProjection * item.objectToWorld;
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        glm::vec4 clip;
        if (item.skin && !item.skin->empty()) {
            // As the vertex shader picks the bone; an index past the list never reaches it.
            const std::size_t bone =
                v < weights.size() ? static_cast<std::size_t>(std::max(weights[v].boneIndex0, 0))
                                   : 0;
            clip = viewProjection * ((*item.skin)[std::min(bone, item.skin->size() - 1)] *
                                     glm::vec4(vertices[v], 1.0f));
        } else {
            clip = placed * glm::vec4(vertices[v], 1.0f);
        }
        // One vertex at or behind the camera plane settles the answer, so the rest are not looked
        // at.
        if (!(clip.w > 1e-6f)) return whole;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    return PixelsOf(lo, hi, viewport);
}

}  // namespace engine
