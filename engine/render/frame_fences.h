#pragma once
// Keeps the GPU at most kMaxFramesInFlight frames behind the CPU. Without it nothing waits
// for the GPU after a swap whenever vsync does not (the offscreen driver, a window on a
// machine without a GPU), and the driver queues frame after frame: memory grows by the
// hundreds of megabytes and the game stalls for seconds at a time.
//
//   gl.SwapBuffers();   // GlContext calls FramePresented after each swap
//
// Needs the GL context current; fences live on it and are deleted with this object.
#include <GL/glcorearb.h>

#include <array>

namespace engine {

class FrameFences {
  public:
    /// The frame being built plus the one the GPU may still be drawing.
    static constexpr int kMaxFramesInFlight = 2;

    FrameFences() = default;
    ~FrameFences();
    FrameFences(const FrameFences&) = delete;
    FrameFences& operator=(const FrameFences&) = delete;

    /// Fences the frame just presented, then waits until no more than kMaxFramesInFlight - 1
    /// presented frames are unfinished. A wait that times out is logged and given up, so a
    /// stuck driver slows the game instead of stopping it.
    void FramePresented();
    /// Presented frames whose fence has not been waited for (at most kMaxFramesInFlight - 1).
    int pending() const { return count_; }

  private:
    static void WaitFor(GLsync fence);

    std::array<GLsync, kMaxFramesInFlight> fences_{};  // oldest at first_
    int first_ = 0;
    int count_ = 0;
};

}  // namespace engine
