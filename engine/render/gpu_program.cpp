/*
 * Builds the built-in shader for one set of features by putting a version line and defines in
 * front of two fixed bodies, then compiling and linking them. Build afterwards asks the linked
 * program which uniforms it uses: the transforms and samplers get fields of their own, the rest go
 * into a list that is filled by name. It needs a current GL context, whose kind decides the
 * version line.
 */
#include "engine/render/gpu_program.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"

namespace engine {
namespace {

// Written for GLSL ES 3.00 as much as for 3.30 core: only the version line differs.
constexpr std::string_view kVertexBody = R"(
precision highp float;
precision highp int;
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec4 a_Color;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec3 a_Normal;
layout(location = 4) in float a_Bone;
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
#ifdef SKINNED
// Four RGBA32F texels per bone, the columns of bone.localToWorld * bindpose, 256 bones to a
// row: 1024 texels wide stays inside every GL 3.3 / GLES 3.0 texture size limit.
uniform highp sampler2D _BoneTex;
mat4 BoneMatrix(int bone) {
    ivec2 at = ivec2((bone % 256) * 4, bone / 256);
    return mat4(texelFetch(_BoneTex, at, 0), texelFetch(_BoneTex, at + ivec2(1, 0), 0),
                texelFetch(_BoneTex, at + ivec2(2, 0), 0), texelFetch(_BoneTex, at + ivec2(3, 0), 0));
}
#endif
out vec4 v_Color;
out vec2 v_UV;
out vec3 v_Normal;
void main() {
#ifdef SKINNED
    mat4 model = BoneMatrix(int(a_Bone + 0.5));
#else
    mat4 model = _ObjectToWorld;
#endif
    gl_Position = _MatrixVP * (model * vec4(a_Position, 1.0));
    v_Color = a_Color;
    v_UV = a_UV;
    v_Normal = mat3(model) * a_Normal;
}
)";

// The alpha test uses the product of texture, vertex color and _Color; lighting comes later and
// changes rgb alone. _LightDir is the direction the light travels, hence the minus sign. The
// normal is normalized again because interpolation between vertices shortens it. A surface facing
// away from the light gets a lambert of 0 and keeps just the ambient part.
constexpr std::string_view kFragmentBody = R"(
precision highp float;
precision highp int;
uniform sampler2D _MainTex;
uniform vec4 _Color;
#ifdef ALPHA_TEST
uniform float _Cutoff;
#endif
#ifdef LIT
uniform vec4 _LightDir;
uniform vec4 _LightColor;
uniform vec4 _Ambient;
#endif
in vec4 v_Color;
in vec2 v_UV;
in vec3 v_Normal;
layout(location = 0) out vec4 o_Color;
void main() {
#ifdef TEXTURED
    vec4 c = texture(_MainTex, v_UV) * v_Color * _Color;
#else
    vec4 c = v_Color * _Color;
#endif
#ifdef ALPHA_TEST
    if (c.a < _Cutoff) discard;
#endif
#ifdef LIT
    float lambert = max(dot(normalize(v_Normal), normalize(-_LightDir.xyz)), 0.0);
    c.rgb *= _Ambient.rgb + _LightColor.rgb * lambert;
#endif
    o_Color = c;
}
)";

// Desktop GL 3.3 core or GLES 3.0, whichever context is current.
const char* VersionLine() {
    return CurrentContextIsOpenGLES() ? "#version 300 es\n" : "#version 330 core\n";
}

// GLSL wants the version line before any other code, and the defines must precede the #ifdef lines
// that test them. A lit, textured program gets LIT and TEXTURED between the version line and the
// body.
std::string Source(std::string_view body, ProgramFeatures f) {
    std::string s = VersionLine();
    if (f.alphaTest) s += "#define ALPHA_TEST\n";
    if (f.lit) s += "#define LIT\n";
    if (f.skinned) s += "#define SKINNED\n";
    if (f.textured) s += "#define TEXTURED\n";
    s += body;
    return s;
}

// Returns 0 on failure, which is never a valid shader name, after logging the compiler's message
// and deleting the shader. A message longer than the buffer is cut off.
GLuint Compile(GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("GpuProgram: shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

ShaderPropertyType TypeOf(GLenum glType) {
    switch (glType) {
        case GL_FLOAT:
            return ShaderPropertyType::Float;
        case GL_FLOAT_MAT4:
            return ShaderPropertyType::Matrix;
        // GL_FLOAT_VEC4 lands here. Build filters out other types first, so a new uniform type
        // needs a case here and a change to that filter.
        default:
            return ShaderPropertyType::Vector;
    }
}

}  // namespace

std::unique_ptr<GpuProgram> GpuProgram::Build(ProgramFeatures features) {
    GLuint vs = Compile(GL_VERTEX_SHADER, Source(kVertexBody, features));
    GLuint fs = Compile(GL_FRAGMENT_SHADER, Source(kFragmentBody, features));
    // Both stages are compiled before either is checked, so errors in both show up in one run.
    // Whichever one succeeded still has to be deleted.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return nullptr;
    }
    std::unique_ptr<GpuProgram> p(new GpuProgram());
    p->id_ = glCreateProgram();
    glAttachShader(p->id_, vs);
    glAttachShader(p->id_, fs);
    glLinkProgram(p->id_);
    // An attached shader is merely marked for deletion and goes away with the program, so nothing
    // else has to keep track of the two names.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p->id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p->id_, sizeof log, nullptr, log);
        Log::Error(std::string("GpuProgram: program does not link: ") + log);
        // The program is already in id_, so the destructor of p deletes it on this return.
        return nullptr;
    }
    // A uniform that this feature set does not use has location -1: _BoneTex without SKINNED, for
    // example. GL silently ignores values set at -1.
    p->objectToWorld = glGetUniformLocation(p->id_, "_ObjectToWorld");
    p->matrixVP = glGetUniformLocation(p->id_, "_MatrixVP");
    p->mainTex = glGetUniformLocation(p->id_, "_MainTex");
    p->boneTex = glGetUniformLocation(p->id_, "_BoneTex");
    GLint count = 0;
    glGetProgramiv(p->id_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p->id_, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type,
                           name);
        // Samplers drop out here because they are tied to fixed texture units below and are not
        // looked up in the material.
        if (type != GL_FLOAT && type != GL_FLOAT_VEC4 && type != GL_FLOAT_MAT4) continue;
        std::string_view n(name);
        if (n == "_ObjectToWorld" || n == "_MatrixVP") continue;
        p->materialUniforms.push_back(
            {name, TypeOf(type), glGetUniformLocation(p->id_, name), n == "_Color"});
    }
    // glUniform1i writes to the program in use, so this one has to be made current first. It is
    // still current when Build returns, which matters to a caller that remembers the last program
    // used.
    glUseProgram(p->id_);
    // Texture units are fixed: 0 the main texture, 1 the bone matrices.
    glUniform1i(p->mainTex, 0);
    if (p->boneTex >= 0) glUniform1i(p->boneTex, 1);
    return p;
}

GpuProgram::~GpuProgram() {
    if (id_) glDeleteProgram(id_);
}

}  // namespace engine
