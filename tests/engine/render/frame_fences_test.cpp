// The GPU is never more than one presented frame behind: the work queued before a swap is
// finished once the next frame is presented, however little waited for it before.
#include <gtest/gtest.h>

#include "gl_test_fixture.h"

namespace engine {
namespace {

TEST(FrameFences, WorkBeforeASwapIsFinishedOnceTheNextFrameIsPresented) {
    GlContext* gl = testing_gl::SharedContext();
    if (!gl) GTEST_SKIP() << "no OpenGL context can be made here";
    gl->MakeCurrent();
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    GLsync firstFrameWork = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    gl->SwapBuffers();
    EXPECT_EQ(gl->framesPending(), 1);
    gl->SwapBuffers();
    EXPECT_EQ(gl->framesPending(), 1);
    GLint status = 0;
    glGetSynciv(firstFrameWork, GL_SYNC_STATUS, 1, nullptr, &status);
    EXPECT_EQ(status, GL_SIGNALED);
    glDeleteSync(firstFrameWork);
}

}  // namespace
}  // namespace engine
