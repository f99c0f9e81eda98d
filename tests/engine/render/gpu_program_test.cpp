// The one shader source builds in every feature combination, on desktop GL 3.3 core and on
// OpenGL ES 3.0 (what phones and tablets have).
#include "engine/render/gpu_program.h"

#include <gtest/gtest.h>

#include "gl_test_fixture.h"

using namespace engine;

namespace {

// Needs a current context, since the programs are built in it. A failed ASSERT ends this helper,
// not the test that calls it.
void ExpectEveryVariantBuilds() {
    for (int i = 0; i < ProgramFeatures::kCount; ++i) {
        // Each bit of i switches one feature, so i = 5 sets the first and third fields. The index
        // check proves that the loop counts variants the same way as the program code does.
        const ProgramFeatures f{(i & 1) != 0, (i & 2) != 0, (i & 4) != 0, (i & 8) != 0};
        ASSERT_EQ(f.index(), i);
        auto program = GpuProgram::Build(f);
        ASSERT_NE(program, nullptr) << "alphaTest " << f.alphaTest << " lit " << f.lit
                                    << " skinned " << f.skinned << " textured " << f.textured;
        // A uniform that the linked program doesn't use has location -1, so the bone texture must
        // be found in skinned variants and be absent from the others.
        EXPECT_GE(program->matrixVP, 0);
        EXPECT_EQ(program->boneTex >= 0, f.skinned);
    }
}

TEST(GpuProgramTest, EveryVariantBuildsOnDesktopGL) {
    GlContext* gl = testing_gl::SharedContext();
    if (!gl) GTEST_SKIP() << "no OpenGL context can be made here";
    gl->MakeCurrent();
    ExpectEveryVariantBuilds();
}

TEST(GpuProgramTest, EveryVariantBuildsOnOpenGLES) {
    auto es = GlContext::Create({.width = 16,
                                 .height = 16,
                                 .title = "GLES test",
                                 .hidden = true,
                                 .vsync = false,
                                 .openGLES = true});
    if (!es) GTEST_SKIP() << "no OpenGL ES 3.0 context can be made here";
    // Makes sure the driver gave an ES context and not a desktop one, which would repeat the test
    // above.
    ASSERT_NE(es->versionString().find("OpenGL ES"), std::string::npos) << es->versionString();
    ExpectEveryVariantBuilds();
}

}  // namespace
