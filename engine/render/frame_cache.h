#pragma once
// The last frame of each camera that redraws only what changed (Camera::redrawOnlyChanges):
// its picture (colour and depth, TargetPicture) and, for each of its draws, a hash of what it
// was drawn from and the rectangle of the screen it went to (DrawList::HashOf, ScreenRectOf).
//
// On the next frame the picture is copied in and only the rectangles around what changed are
// drawn again: first what lies under the draws (the cached layers' picture or the clear), then
// every draw that reaches into a rectangle, in the frame's order.
// Inside, each pixel is drawn as it would be without the cache; outside, nothing that touches
// a pixel has changed. A draw that changes, comes or goes adds the rectangle it had and the
// one it has; so does a draw that moved before or after others in the order (the draws left
// keep theirs, so outside the rectangles every pixel sees its draws in the same order). A draw
// that changes inside without moving as a whole (the hair, whose strands are parts of one
// mesh; a particle system) adds only the rectangles of its parts that changed.
// Rectangles that overlap become one, and the closest are joined while there are more than a
// few. Anything under the draws (view, size, clear colour, cached layers) or changes over
// most of the screen draw it all again; a frame that changes nothing draws nothing.
//
// Only the colour is copied in (the depth too with keepDepth: a later camera draws over the
// target's depth): inside the rectangles the depth is drawn anew, outside nothing is drawn.
// With several rectangles the draws go once for all of them (Plan::fenced): the depth outside
// them is set to the near plane, so no draw that tests depth reaches there, and a draw that
// reaches into two rectangles is one draw call, not two. Where a draw does not test depth, or
// with keepDepth, the draws go once per rectangle, each scissored to its own.
//
// A camera redrawn whole twice running (a moving view) stops keeping its picture until it
// stands still again, so it does not pay for copies it cannot use. Pictures of cameras not
// drawn in a frame are let go at its end (Prune).
#include <GL/glcorearb.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/target_picture.h"

namespace engine {

class Camera;
class RenderDevice;

class FrameCache {
  public:
    explicit FrameCache(RenderDevice& device);
    ~FrameCache();
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

    /// What to draw this frame.
    struct Plan {
        bool usable = false;  // false: the picture cannot be kept; draw as without the cache
        bool whole = false;   // the whole viewport (nothing copied in)
        /// x, y, width, height within the viewport, apart from each other; none: nothing.
        std::vector<glm::ivec4> rects;
        bool keep = false;  // copy what was drawn into the picture at End
        /// The draws go once, scissored to `bounds` (all rects), the depth outside the rects
        /// set to the near plane first; false: once per rect.
        bool fenced = false;
        glm::ivec4 bounds{0};
    };

    /// Compares `draws` and `baseHash` (what lies under them) with the camera's last frame and,
    /// when part of it can stay, copies it into `target` at `viewport`: its depth too with
    /// `keepDepth` (the target's depth is drawn over after this camera).
    const Plan& Begin(const Camera& camera, GLuint target, const glm::ivec4& viewport,
                      const glm::mat4& viewProjection, std::uint64_t baseHash,
                      const DrawList& draws, bool keepDepth);
    /// The draws of Begin's list that reach into `rect`, one of the plan's.
    const std::vector<bool>& DrawsInto(const glm::ivec4& rect);
    /// The draws of Begin's list that reach into any of the plan's rects.
    const std::vector<bool>& DrawsIntoAny();
    /// After drawing what Begin planned: keeps that part of the picture for the next frame.
    void End(const Camera& camera, const glm::ivec4& viewport);
    /// Frees the pictures of cameras not drawn since the last call.
    void Prune();
    /// Pictures held (tests).
    int size() const { return static_cast<int>(frames_.size()); }

  private:
    struct Record {
        DrawList::Key key;
        std::uint64_t hash = 0;
        glm::ivec4 rect{0};
        // Measured in parts (DrawList::PartsOf) once its shell stayed from one frame to the next.
        std::uint64_t shell = 0;
        DrawList::Parts parts;
    };
    struct Frame {
        std::uint64_t camera = 0;  // instance id
        TargetPicture copy;
        bool kept = false;  // the picture holds `records` over `baseHash`
        bool refused = false;
        bool used = false;
        bool wholeForChange = false;  // the last frame was drawn whole because things changed
        std::uint64_t baseHash = 0;
        std::vector<Record> records;
    };

    Frame& Find(std::uint64_t camera);
    /// This frame's records, and in plan_.rects the rectangles the changes since `frame`
    /// cover.
    void Changes(Frame& frame, const DrawList& draws, const glm::mat4& viewProjection,
                 const glm::ivec4& viewport);
    /// Measures draw i into `r`: its rectangle, and `withParts` its parts.
    static void Measure(const DrawList& draws, std::size_t i, const glm::mat4& viewProjection,
                        const glm::ivec4& viewport, bool withParts, Record& r);
    void AddDirty(const glm::ivec4& rect);
    /// Pairs this frame's draws with the last frame's (matchOf_) and picks those that keep
    /// their order (inOrder_).
    void Match(const std::vector<Record>& old, const DrawList& draws);

    RenderDevice& device_;
    bool openGLES_;
    std::vector<Frame> frames_;
    Plan plan_;
    Frame* current_ = nullptr;
    std::vector<Record> records_;  // this frame's, swapped into the frame at Begin
    static constexpr std::size_t kNone = ~std::size_t{0};
    std::vector<std::size_t> matchOf_, before_;
    std::vector<float> best_;
    std::vector<bool> matched_, inOrder_, into_;
};

}  // namespace engine
