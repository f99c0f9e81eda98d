/*
 * Holds GL sync objects in a ring: count_ of them are live, the oldest at first_. FramePresented
 * appends a fence and then waits for and deletes the oldest until one is left, so the second call
 * waits on the first frame.
 */
#include "engine/render/frame_fences.h"

#include <cstdint>

#include "engine/core/log.h"

namespace engine {
namespace {

// Far longer than any frame: only a driver that stopped drawing gets here.
constexpr std::uint64_t kWaitLimitNanoseconds = 2'000'000'000;

}  // namespace

FrameFences::~FrameFences() {
    for (int i = 0; i < count_; ++i) glDeleteSync(fences_[(first_ + i) % kMaxFramesInFlight]);
}

void FrameFences::FramePresented() {
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (!fence) return;
    fences_[(first_ + count_) % kMaxFramesInFlight] = fence;
    ++count_;
    while (count_ > kMaxFramesInFlight - 1) {
        WaitFor(fences_[first_]);
        glDeleteSync(fences_[first_]);
        first_ = (first_ + 1) % kMaxFramesInFlight;
        --count_;
    }
}

void FrameFences::WaitFor(GLsync fence) {
    // The flush bit sends queued commands to the GPU; a fence still sitting in the client's queue
    // could never signal.
    const GLenum result =
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitLimitNanoseconds);
    if (result == GL_TIMEOUT_EXPIRED || result == GL_WAIT_FAILED)
        Log::Warning("FrameFences: the GPU did not finish a frame in time; going on without it");
}

}  // namespace engine
