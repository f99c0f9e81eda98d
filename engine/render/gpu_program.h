#pragma once
// One linked GLSL program of the built-in shader in one feature combination (alpha test,
// lit, skinned, textured), with the uniform locations the device sets on every draw and the list of
// the other uniforms, which come from the material by name.
#include <GL/glcorearb.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/shader.h"

namespace engine {

/// Fixed vertex attribute slots shared by every program and every mesh.
enum VertexSlot : GLuint {
    kSlotPosition = 0,
    kSlotColor = 1,
    kSlotUV = 2,
    kSlotNormal = 3,
    kSlotBone = 4
};

struct ProgramFeatures {
    bool alphaTest = false;
    bool lit = false;
    bool skinned = false;
    /// Samples _MainTex; without, the texture is taken as white and not read at all, which
    /// spares a software rasterizer a texture fetch per pixel of every untextured draw.
    bool textured = false;
    int index() const {
        return (alphaTest ? 1 : 0) | (lit ? 2 : 0) | (skinned ? 4 : 0) | (textured ? 8 : 0);
    }
    static constexpr int kCount = 16;
};

class GpuProgram {
  public:
    /// Null with the compiler's message logged when compiling or linking fails.
    static std::unique_ptr<GpuProgram> Build(ProgramFeatures features);
    ~GpuProgram();

    struct MaterialUniform {
        std::string name;
        ShaderPropertyType type;
        GLint location;
        bool isMainColor;  // "_Color", which a draw may override
    };

    GLuint id() const { return id_; }
    GLint objectToWorld = -1;
    GLint matrixVP = -1;
    GLint mainTex = -1;
    GLint boneTex = -1;
    /// Everything else the program reads: _Color, _Cutoff, _LightDir, ...
    std::vector<MaterialUniform> materialUniforms;

  private:
    GpuProgram() = default;
    GLuint id_ = 0;
};

}  // namespace engine
