/*
 * Collects quads into one vertex array and a list of texture runs. AddRect transforms a local
 * rectangle and passes it to AddQuad, which drops or cuts it against the current clip and lets
 * Append store the four vertices. The clip is state: it applies to every later quad until SetClip
 * or Clear changes it.
 */
#include "engine/ui/ui_mesh.h"

namespace engine {

void UiMesh::Clear() {
    vertices_.clear();
    // Lets go of the textures while the entries stay for reuse; batchCount_ says how many are
    // live.
    for (int i = 0; i < batchCount_; ++i) batches_[i].texture.reset();
    batchCount_ = 0;
    clipping_ = false;
}

void UiMesh::SetClip(const Rect* clip) {
    clipping_ = clip != nullptr;
    // Copied, so the caller's rectangle need not outlive the call.
    if (clip) clip_ = *clip;
}

void UiMesh::AddRect(const std::shared_ptr<Texture>& texture, const glm::mat4& m, const Rect& r,
                     glm::vec2 uvMin, glm::vec2 uvMax, Color32 color) {
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    glm::vec2 lo = r.min(), hi = r.max();
    AddQuad(texture, {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)}, uvMin, uvMax,
            color);
}

void UiMesh::AddQuad(const std::shared_ptr<Texture>& texture, const std::array<glm::vec3, 4>& c,
                     glm::vec2 uvMin, glm::vec2 uvMax, Color32 color) {
    if (!clipping_) {
        Append(texture, c, uvMin, uvMax, color);
        return;
    }
    glm::vec2 lo(c[0]), hi(c[0]);
    for (const glm::vec3& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    Rect bounds = Rect::FromMinMax(lo, hi);
    Rect kept = Rect::Intersect(bounds, clip_);
    // A quad that only touches the clip's edge is dropped too.
    if (kept.width <= 0.0f || kept.height <= 0.0f) return;
    // Also demands the corner order lower left, upper left, upper right, lower right; a mirrored
    // quad is passed on whole.
    const bool axisAligned = c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y &&
                             c[1].y == c[2].y && c[0].x < c[3].x && c[0].y < c[1].y;
    if (!axisAligned || kept == bounds) {
        Append(texture, c, uvMin, uvMax, color);
        return;
    }
    // Cut edges as fractions of the quad: spanning 0..100 with a clip from 25, t0.x is 0.25, so
    // the texture starts a quarter in.
    glm::vec2 t0 = (kept.min() - lo) / bounds.size();
    glm::vec2 t1 = (kept.max() - lo) / bounds.size();
    glm::vec2 uvSpan = uvMax - uvMin;
    float z = c[0].z;
    Append(texture,
           {glm::vec3(kept.x, kept.y, z), glm::vec3(kept.x, kept.max().y, z),
            glm::vec3(kept.max(), z), glm::vec3(kept.max().x, kept.y, z)},
           uvMin + uvSpan * t0, uvMin + uvSpan * t1, color);
}

void UiMesh::Append(const std::shared_ptr<Texture>& texture, const std::array<glm::vec3, 4>& c,
                    glm::vec2 uvMin, glm::vec2 uvMax, Color32 color) {
    // Only the last batch is compared, because joining an earlier one would change the draw order:
    // textures A, B, A make three batches.
    if (batchCount_ == 0 || batches_[batchCount_ - 1].texture != texture) {
        if (batchCount_ == static_cast<int>(batches_.size())) batches_.emplace_back();
        UiBatch& b = batches_[batchCount_++];
        b.texture = texture;
        b.firstVertex = static_cast<int>(vertices_.size());
        b.vertexCount = 0;
    }
    vertices_.push_back({c[0], color, {uvMin.x, uvMin.y}});
    vertices_.push_back({c[1], color, {uvMin.x, uvMax.y}});
    vertices_.push_back({c[2], color, {uvMax.x, uvMax.y}});
    vertices_.push_back({c[3], color, {uvMax.x, uvMin.y}});
    batches_[batchCount_ - 1].vertexCount += 4;
}

}  // namespace engine
