/*
 * Decides which parts of a camera's last picture can stay and which rectangles must be drawn
 * again. Begin finds the camera's Frame, compares its records with the new draws (Match, Changes),
 * gathers the dirty rectangles in plan_ and copies the old picture into the target. The caller
 * then draws, choosing draws with DrawsInto or DrawsIntoAny, and End saves the result. These calls
 * share current_, which points into frames_, so they must finish before the next Begin or Prune.
 * Prune closes the round by dropping cameras that had no Begin.
 */
#include "engine/render/frame_cache.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {

// Past this share of the viewport a copy in and a scissored redraw save little over a redraw.
constexpr float kMostOfTheScreen = 0.6f;
// More rectangles cost a pass over the draws each; past this many the closest are joined.
constexpr std::size_t kMostRects = 6;

bool IsEmpty(const glm::ivec4& r) {
    return r.z <= 0 || r.w <= 0;
}

// An empty rectangle is ignored, since its corner would otherwise stretch the result. (0,0,10,10)
// and (20,0,10,10) give (0,0,30,10).
glm::ivec4 Unite(const glm::ivec4& a, const glm::ivec4& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    const glm::ivec2 lo = glm::min(glm::ivec2(a), glm::ivec2(b));
    const glm::ivec2 hi =
        glm::max(glm::ivec2(a.x + a.z, a.y + a.w), glm::ivec2(b.x + b.z, b.y + b.w));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Rectangles that only share an edge do not overlap: (0,0,10,10) and (10,0,5,5) fail at 10 < 10.
bool Overlap(const glm::ivec4& a, const glm::ivec4& b) {
    return !IsEmpty(a) && !IsEmpty(b) && a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w &&
           b.y < a.y + a.w;
}

float Area(const glm::ivec4& r) {
    return IsEmpty(r) ? 0.0f : static_cast<float>(r.z) * static_cast<float>(r.w);
}

}  // namespace

FrameCache::FrameCache(RenderDevice& device)
    : device_(device), openGLES_(CurrentContextIsOpenGLES()) {}

FrameCache::~FrameCache() {
    for (Frame& f : frames_) f.copy.Release();
}

// The reference holds only until a new camera is added or Prune erases, as both can move the
// frames.
FrameCache::Frame& FrameCache::Find(std::uint64_t camera) {
    for (Frame& f : frames_)
        if (f.camera == camera) return f;
    frames_.push_back({});
    frames_.back().camera = camera;
    return frames_.back();
}

// Keeps plan_.rects free of overlaps and at most kMostRects long, so no pixel is drawn by two
// rectangles.
void FrameCache::AddDirty(const glm::ivec4& rect) {
    if (IsEmpty(rect)) return;
    std::vector<glm::ivec4>& rects = plan_.rects;
    rects.push_back(rect);
    // Overlapping rectangles become one, which may then overlap others.
    for (bool joined = true; joined;) {
        // The search starts over after each join because the indices have shifted; every join
        // removes a rectangle, so it ends.
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < rects.size() && !joined; ++j)
                if (Overlap(rects[i], rects[j])) {
                    rects[i] = Unite(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
    }
    while (rects.size() > kMostRects) {
        std::size_t bestI = 0, bestJ = 1;
        float best = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                // The pixels a join would add for nothing: two 10x10 squares at x = 0 and x = 20
                // unite to 300 pixels, a growth of 100.
                const float growth =
                    Area(Unite(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (growth < best) best = growth, bestI = i, bestJ = j;
            }
        const glm::ivec4 joined = Unite(rects[bestI], rects[bestJ]);
        // bestJ is the larger index, so erasing it first leaves bestI valid.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestI));
        // The union may overlap a third rectangle, so it goes through the same joining again.
        AddDirty(joined);
    }
}

void FrameCache::Measure(const DrawList& draws, std::size_t i, const glm::mat4& viewProjection,
                         const glm::ivec4& viewport, bool withParts, Record& r) {
    // `r` is reused storage that may still hold the parts of an earlier frame's draw.
    r.parts.hashes.clear();
    r.parts.rects.clear();
    if (withParts) draws.PartsOf(i, viewProjection, viewport, r.parts);
    if (r.parts.rects.empty()) {
        r.rect = draws.ScreenRectOf(i, viewProjection, viewport);
        return;
    }
    r.rect = glm::ivec4(0);
    for (const glm::ivec4& part : r.parts.rects) r.rect = Unite(r.rect, part);
}

// Works in two steps: first pairs draws by key, each old draw at most once, then finds which pairs
// kept their relative order. A new draw without a partner keeps kNone.
void FrameCache::Match(const std::vector<Record>& old, const DrawList& draws) {
    matchOf_.assign(draws.size(), kNone);
    matched_.assign(old.size(), false);
    std::size_t next = 0;  // the old draw the next new one most likely is
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const DrawList::Key key = draws.KeyOf(i);
        // An unchanged list matches here at once; the search from the start runs only when draws
        // came, went or moved.
        std::size_t j = next;
        if (j >= old.size() || matched_[j] || !(old[j].key == key))
            for (j = 0; j < old.size() && (matched_[j] || !(old[j].key == key)); ++j) {
            }
        if (j >= old.size()) continue;
        matchOf_[i] = j;
        matched_[j] = true;
        next = j + 1;
    }
    // The draws that keep their order: the heaviest run of increasing old places, weighed by
    // area, so a small draw that moved past a large one is the one redrawn.
    const std::size_t n = draws.size();
    std::vector<float>& best = best_;
    std::vector<std::size_t>& before = before_;
    best.assign(n, 0.0f);
    before.assign(n, kNone);
    std::size_t end = kNone;
    for (std::size_t i = 0; i < n; ++i) {
        if (matchOf_[i] == kNone) continue;
        // The added 1 lets draws with an empty rectangle count too. If A, B, C with areas 100,
        // 100, 50 become C, A, B, then A and B weigh 202 against 51, and only C is out of order.
        const float weight = 1.0f + Area(old[matchOf_[i]].rect);
        best[i] = weight;
        for (std::size_t k = 0; k < i; ++k)
            if (matchOf_[k] != kNone && matchOf_[k] < matchOf_[i] && best[k] + weight > best[i]) {
                best[i] = best[k] + weight;
                before[i] = k;
            }
        if (end == kNone || best[i] > best[end]) end = i;
    }
    inOrder_.assign(n, false);
    // Walks back from the end of the heaviest run; with no pairs `end` is kNone and nothing is
    // marked.
    for (std::size_t i = end; i != kNone; i = before[i]) inOrder_[i] = true;
}

void FrameCache::Changes(Frame& frame, const DrawList& draws, const glm::mat4& viewProjection,
                         const glm::ivec4& viewport) {
    std::vector<Record>& old = frame.records;
    Match(old, draws);
    records_.resize(draws.size());
    plan_.rects.clear();
    for (std::size_t i = 0; i < draws.size(); ++i) {
        Record& r = records_[i];
        r.key = draws.KeyOf(i);
        r.hash = draws.HashOf(i);
        r.shell = draws.ShellHashOf(i);
        if (matchOf_[i] == kNone) {
            Measure(draws, i, viewProjection, viewport, false, r);
            AddDirty(r.rect);
            continue;
        }
        Record& was = old[matchOf_[i]];
        const bool inOrder = inOrder_[i];
        // The rectangle is reused without measuring, which holds only because Begin clears the
        // records when the base hash changes.
        if (was.hash == r.hash) {
            r.rect = was.rect;
            std::swap(r.parts, was.parts);
            if (!inOrder) AddDirty(r.rect);
            continue;
        }
        // Parts only pay where the shell stays: a draw that moves as a whole is one rectangle.
        Measure(draws, i, viewProjection, viewport, was.shell == r.shell, r);
        // The first frame with an unchanged shell finds no old parts to compare and falls through
        // to whole rectangles; part by part comparison starts on the next one.
        const std::size_t parts = r.parts.hashes.size();
        if (inOrder && parts > 0 && was.parts.hashes.size() == parts && was.shell == r.shell) {
            for (std::size_t k = 0; k < parts; ++k)
                if (was.parts.hashes[k] != r.parts.hashes[k]) {
                    // The old place must be redrawn to remove the part, the new one to show it.
                    AddDirty(was.parts.rects[k]);
                    AddDirty(r.parts.rects[k]);
                }
            continue;
        }
        AddDirty(was.rect);
        AddDirty(r.rect);
    }
    for (std::size_t j = 0; j < old.size(); ++j)
        if (!matched_[j]) AddDirty(old[j].rect);
}

const FrameCache::Plan& FrameCache::Begin(const Camera& camera, GLuint target,
                                          const glm::ivec4& viewport,
                                          const glm::mat4& viewProjection, std::uint64_t baseHash,
                                          const DrawList& draws, bool keepDepth) {
    Frame& f = Find(camera.instanceId());
    // Set even for a refused camera, so Prune keeps its Frame and allocation is not tried again
    // each frame.
    f.used = true;
    current_ = &f;
    plan_.usable = false;
    if (f.refused) return plan_;
    device_.BindFramebuffer(target, viewport);
    if (!f.copy.allocated() || f.copy.target != target || f.copy.width != viewport.z ||
        f.copy.height != viewport.w) {
        f.kept = false;
        if (!f.copy.Allocate(device_, openGLES_, target, viewport.z, viewport.w)) {
            f.refused = true;
            return plan_;
        }
    }
    // Under a new view or base the old rectangles say nothing: every draw is measured anew.
    const bool baseChanged = f.baseHash != baseHash;
    if (baseChanged) f.records.clear();
    Changes(f, draws, viewProjection, viewport);
    const glm::ivec4 whole(0, 0, viewport.z, viewport.w);
    float dirtyArea = 0.0f;
    for (const glm::ivec4& r : plan_.rects) dirtyArea += Area(r);
    // In a viewport of 1000 by 1000, more than 600000 dirty pixels mean a full redraw.
    const bool changedMuch = baseChanged || dirtyArea > kMostOfTheScreen * Area(whole);
    plan_.usable = true;
    plan_.whole = !f.kept || changedMuch;
    if (plan_.whole) plan_.rects.assign(1, whole);
    // The fence overwrites depth outside the rectangles, so it is ruled out when that depth must
    // survive; a single rectangle needs only its scissor.
    plan_.fenced = !plan_.whole && !keepDepth && plan_.rects.size() > 1 && draws.AllTestDepth();
    plan_.bounds = glm::ivec4(0);
    for (const glm::ivec4& r : plan_.rects) plan_.bounds = Unite(plan_.bounds, r);
    if (!plan_.whole) {
        // `false` copies from the picture to the target; End passes `true` for the other
        // direction.
        if (!f.copy.Copy(viewport, whole, false, keepDepth)) {
            f.kept = false;
            f.refused = true;
            plan_.usable = false;
            return plan_;
        }
    }
    // A redraw only because no picture was kept does not count as a change. So after a moving view
    // stops, the first still frame is drawn whole and kept, and the next can copy it in.
    const bool wholeForChange = plan_.whole && changedMuch;
    plan_.keep = !(wholeForChange && f.wholeForChange);
    f.wholeForChange = wholeForChange;
    f.baseHash = baseHash;
    // The frame takes the new records, and the old ones' storage serves the next Begin.
    std::swap(f.records, records_);
    return plan_;
}

// The result lives in into_, which the next call of this or DrawsIntoAny overwrites.
const std::vector<bool>& FrameCache::DrawsInto(const glm::ivec4& rect) {
    // Begin swapped this frame's records into the frame.
    const std::vector<Record>& records = current_->records;
    into_.assign(records.size(), false);
    for (std::size_t i = 0; i < records.size(); ++i) into_[i] = Overlap(records[i].rect, rect);
    return into_;
}

const std::vector<bool>& FrameCache::DrawsIntoAny() {
    const std::vector<Record>& records = current_->records;
    into_.assign(records.size(), false);
    for (std::size_t i = 0; i < records.size(); ++i)
        for (const glm::ivec4& rect : plan_.rects)
            if (Overlap(records[i].rect, rect)) into_[i] = true;
    return into_;
}

// Must follow a Begin for the same camera, as current_ is used before any check.
void FrameCache::End(const Camera& camera, const glm::ivec4& viewport) {
    Frame& f = *current_;
    if (!plan_.usable || f.camera != camera.instanceId()) return;
    if (!plan_.keep) {
        // The records already describe this frame while the picture shows an older one, so it must
        // not be copied in.
        f.kept = false;
        return;
    }
    // Only the redrawn rectangles need saving: the rest of the target came from this picture. With
    // no rectangles `kept` stays as it was.
    for (const glm::ivec4& rect : plan_.rects) {
        f.kept = f.copy.Copy(viewport, rect, true);
        if (!f.kept) {
            f.refused = true;
            return;
        }
    }
}

// Call it once after all cameras of a frame are drawn, since it also clears the marks that the
// next round of Begin calls sets.
void FrameCache::Prune() {
    for (Frame& f : frames_)
        if (!f.used) f.copy.Release();
    std::erase_if(frames_, [](const Frame& f) { return !f.used; });
    for (Frame& f : frames_) f.used = false;
}

}  // namespace engine
