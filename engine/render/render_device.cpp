/*
 * Turns meshes, materials and matrices into GL calls. A caller binds a target, clears it, sets the
 * view-projection and then draws; a draw picks a program by its features, binds the cached GPU
 * copies and uploads the uniforms. state_ mirrors the blend, depth and program state so that
 * unchanged settings cost no GL call. The mirror holds only while nobody else changes that state,
 * so InvalidateState must run after outside drawing. stats_ is shared with the mesh and texture
 * caches and counts the work.
 */
#include "engine/render/render_device.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

// What a vertex reads for an attribute its mesh lacks (see GpuMeshCache).
void SetConstantAttributes() {
    glVertexAttrib4f(kSlotColor, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib4f(kSlotUV, 0.0f, 0.0f, 0.0f, 1.0f);
    glVertexAttrib4f(kSlotNormal, 0.0f, 0.0f, 1.0f, 1.0f);
    glVertexAttrib4f(kSlotBone, 0.0f, 0.0f, 0.0f, 1.0f);
}

// Searches the GL_RENDERER text for Mesa's two software rasterizers. glGetString may return null,
// which a string_view must not be built from, hence the check.
bool IsSoftwareRasterizer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

}  // namespace

// The caches are built on stats_, so stats_ has to stay declared before them. The context must
// already be current, since the body queries and sets GL state.
RenderDevice::RenderDevice() : meshes_(stats_), textures_(stats_) {
    if (IsSoftwareRasterizer()) flushBeforeTriangles = kLargeDrawTriangles;
    InvalidateState();
}

RenderDevice::~RenderDevice() {
    if (boneTexture_) glDeleteTextures(1, &boneTexture_);
}

// Sets the mirrored fields to -1, which matches neither 0 nor 1, so the next ApplyState sends the
// depth settings whatever GL holds. The settings below are not mirrored and are simply sent again.
void RenderDevice::InvalidateState() {
    state_ = DrawState{};
    textures_.ForgetBindings();
    // Constant attribute values belong to the context rather than to a mesh, so other drawing code
    // may have changed them.
    SetConstantAttributes();
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    // The scissor test stays on because glClear ignores the viewport: the scissor box alone
    // confines a clear to a camera's part of the target.
    glEnable(GL_SCISSOR_TEST);
}

bool RenderDevice::SetTarget(const RenderTexture* target, const glm::ivec4& viewport) {
    GLuint framebuffer = FramebufferOf(target);
    // Framebuffer 0 stands for both the back buffer and a refused target, so only the pointer
    // tells them apart. Without this check a refused texture would be drawn to the screen.
    if (target && !framebuffer) return false;
    BindFramebuffer(framebuffer, viewport);
    return true;
}

GLuint RenderDevice::FramebufferOf(const RenderTexture* target) {
    return target ? textures_.Framebuffer(*target) : 0;
}

void RenderDevice::BindFramebuffer(GLuint framebuffer, const glm::ivec4& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
}

void RenderDevice::SetScissor(const glm::ivec4& rect) {
    glScissor(rect.x, rect.y, rect.z, rect.w);
}

void RenderDevice::Clear(bool color, bool depth, Color c) {
    GLbitfield mask = 0;
    if (color) {
        glClearColor(c.r, c.g, c.b, c.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // glClear obeys the depth mask, so a preceding draw with depth writes off would turn the
        // clear into nothing. state_.zWrite is updated along with it, or ApplyState would skip a
        // needed glDepthMask.
        glDepthMask(GL_TRUE);
        state_.zWrite = 1;
        glClearDepth(1.0);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask) glClear(mask);
}

void RenderDevice::ClearDepth(float depth) {
    glDepthMask(GL_TRUE);
    state_.zWrite = 1;
    glClearDepth(depth);
    glClear(GL_DEPTH_BUFFER_BIT);
}

// Builds a program on first use and remembers a failure, so a broken feature set is compiled once
// and not again at every draw. Returns null for such a set.
GpuProgram* RenderDevice::Program(ProgramFeatures features) {
    const int i = features.index();
    if (!programs_[i] && !programFailed_[i]) {
        programs_[i] = GpuProgram::Build(features);
        programFailed_[i] = !programs_[i];
    }
    return programs_[i].get();
}

// Compares the shader's settings with state_ and sends just the differences. Any code that changes
// one of these GL settings elsewhere must update state_ too, as Clear does.
void RenderDevice::ApplyState(const Shader& shader) {
    const int blend = static_cast<int>(shader.blend);
    if (blend != state_.blend) {
        state_.blend = blend;
        if (shader.blend == BlendMode::Off) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            // Destination alpha gathers coverage, so a render texture keeps a usable alpha.
            if (shader.blend == BlendMode::Alpha)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
    if (int z = shader.zWrite ? 1 : 0; z != state_.zWrite) {
        state_.zWrite = z;
        glDepthMask(z ? GL_TRUE : GL_FALSE);
    }
    if (int z = shader.zTest ? 1 : 0; z != state_.zTest) {
        state_.zTest = z;
        if (z)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
    }
}

void RenderDevice::UploadBones(const std::vector<glm::mat4>& skin) {
    constexpr int kBonesPerRow = 256;  // as in the vertex shader
    // Bones fill rows of 256, rounded up: 300 bones give (300 + 255) / 256 = 2 rows, one full and
    // one of 44 bones, or 176 texels.
    const int count = static_cast<int>(skin.size());
    const int rows = (count + kBonesPerRow - 1) / kBonesPerRow;
    glActiveTexture(GL_TEXTURE1);
    if (!boneTexture_) glGenTextures(1, &boneTexture_);
    glBindTexture(GL_TEXTURE_2D, boneTexture_);
    // Storage grows in powers of two and never shrinks, so 3 rows allocate 4 and small changes in
    // bone count cause no new allocation. The old contents are lost, which is harmless as the
    // whole skin is uploaded below.
    if (rows > boneRows_) {
        boneRows_ = 1;
        while (boneRows_ < rows) boneRows_ *= 2;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 4 * kBonesPerRow, boneRows_, 0, GL_RGBA,
                     GL_FLOAT, nullptr);
        // GL's default minifying filter expects mipmaps, and this texture has none; nearest also
        // keeps neighbouring matrix columns from blending.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    // A column-major mat4 is four RGBA texels in a row, so whole rows go up in one call and
    // the bones of the last, partial row in another.
    const int fullRows = count / kBonesPerRow;
    const int rest = count % kBonesPerRow;
    if (fullRows > 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4 * kBonesPerRow, fullRows, GL_RGBA, GL_FLOAT,
                        glm::value_ptr(skin[0]));
    if (rest > 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullRows, 4 * rest, 1, GL_RGBA, GL_FLOAT,
                        glm::value_ptr(skin[static_cast<std::size_t>(fullRows) * kBonesPerRow]));
    ++stats_.boneUploads;
}

void RenderDevice::SetMaterialUniforms(const GpuProgram& program, const Material& material,
                                       const Color* color) {
    // One matrix carries each kind of value: a float in [0][0], a vector in the first column, a
    // matrix in the whole. The colour override replaces just the uniform marked isMainColor.
    glm::mat4 value;
    for (const GpuProgram::MaterialUniform& u : program.materialUniforms) {
        if (color && u.isMainColor)
            value[0] = glm::vec4(color->r, color->g, color->b, color->a);
        else
            material.FindValue(u.name, u.type, value);
        switch (u.type) {
            case ShaderPropertyType::Float:
                glUniform1f(u.location, value[0][0]);
                break;
            case ShaderPropertyType::Matrix:
                glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(value));
                break;
            default:
                glUniform4fv(u.location, 1, glm::value_ptr(value[0]));
                break;
        }
    }
}

bool RenderDevice::Draw(const Mesh& mesh, const Material& material, const glm::mat4& objectToWorld,
                        const std::vector<glm::mat4>* skin, const Color* color) {
    // Looked up once and held by the static pointer for the rest of the run; it serves materials
    // without a shader.
    static const std::shared_ptr<Shader> fallback = Shader::Find("Unlit/Opaque");
    const Shader& shader = material.shader ? *material.shader : *fallback;
    const bool textured = material.mainTexture != nullptr;
    GpuProgram* program = Program({shader.alphaTest, shader.lit, skin != nullptr, textured});
    if (!program) return false;
    // Before the upload too: the mesh goes up while the rasterizer works.
    const auto triangles = static_cast<int>(mesh.triangles().size() / 3);
    // With the threshold at 4096, a 5000-triangle mesh flushes if something was drawn since the
    // last flush. The flag keeps two flushes from following each other with no draw between.
    if (flushBeforeTriangles > 0 && triangles >= flushBeforeTriangles && drawnSinceFlush_) {
        glFlush();
        ++stats_.flushes;
        drawnSinceFlush_ = false;
    }
    const GpuMesh* gpu = meshes_.Bind(mesh);
    if (!gpu) return false;
    ApplyState(shader);
    if (state_.program != static_cast<int>(program->id())) {
        state_.program = static_cast<int>(program->id());
        glUseProgram(program->id());
    }
    // Uniform values belong to a program object, so the view-projection is sent at every draw: the
    // program in use may still hold another camera's matrix.
    glUniformMatrix4fv(program->matrixVP, 1, GL_FALSE, glm::value_ptr(viewProjection_));
    if (skin)
        UploadBones(*skin);
    else
        glUniformMatrix4fv(program->objectToWorld, 1, GL_FALSE, glm::value_ptr(objectToWorld));
    SetMaterialUniforms(*program, material, color);
    if (textured) textures_.Bind(material.mainTexture.get(), 0);
    // The null pointer means offset 0 in the element buffer, so the mesh bound above must still be
    // bound here.
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    drawnSinceFlush_ = true;
    ++stats_.drawCalls;
    stats_.triangles += static_cast<std::uint64_t>(gpu->indexCount) / 3;
    return true;
}

bool RenderDevice::ReadPixels(const RenderTexture* source, int x, int y, int width, int height,
                              std::vector<Color32>& out) {
    // Negative sizes count as 0, giving an empty buffer and a false return. The buffer is filled
    // before the source is checked, so a failed read leaves no old pixels.
    out.assign(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0), Color32{});
    GLuint framebuffer = source ? textures_.Framebuffer(*source) : 0;
    if ((source && !framebuffer) || out.empty()) return false;
    GLint previous = 0;
    // The previous read binding is put back afterwards, so reading in mid-frame does not redirect
    // later reads.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // RGBA rows are multiples of 4 bytes, so this alignment adds no padding and the rows fill
    // `out` without gaps.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return true;
}

GpuMemory RenderDevice::gpuMemory() const {
    return {.textures = textures_.resident(),
            .meshes = {static_cast<std::size_t>(meshes_.size()), meshes_.residentBytes()},
            .pictures = pictures_};
}

void RenderDevice::CountPicture(std::ptrdiff_t bytes) {
    if (bytes > 0) ++pictures_.count;
    if (bytes < 0) --pictures_.count;
    // A negative size wraps when made unsigned, and adding it subtracts: 4096 plus the wrapped
    // -1024 gives 3072. The total stays right only if a picture is freed with the size it was
    // counted with.
    pictures_.bytes += static_cast<std::size_t>(bytes);
}

void RenderDevice::CollectGarbage() {
    meshes_.Prune();
    textures_.Prune();
}

}  // namespace engine
