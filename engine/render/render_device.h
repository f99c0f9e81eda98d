#pragma once
// Everything that talks to GL on behalf of the render module: targets, clears, the built-in
// programs, the mesh / texture / bone caches and one draw call per mesh. Made once the GL
// context is current; game code reaches it only through RenderModule.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/gpu_mesh_cache.h"
#include "engine/render/gpu_program.h"
#include "engine/render/gpu_texture_cache.h"
#include "engine/render/render_stats.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;

class RenderDevice {
  public:
    RenderDevice();
    ~RenderDevice();

    /// A draw of at least this many triangles first flushes the draws queued before it (0:
    /// never). A software rasterizer (Mesa's llvmpipe) bins each draw on this thread and its
    /// rasterizer threads start only at a flush: flushed first, they draw what came before
    /// while this thread bins the large mesh (milliseconds for the hair). On by default on
    /// such rasterizers only: on a GPU a flush in mid-frame can cost instead.
    int flushBeforeTriangles = 0;
    static constexpr int kLargeDrawTriangles = 4096;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// Draws into `target` (null: the back buffer) within `viewport` (x, y, width, height in
    /// pixels of the target, from the lower left). False when the target cannot be drawn into.
    bool SetTarget(const RenderTexture* target, const glm::ivec4& viewport);
    /// The framebuffer of `target` (0: the back buffer, and a target GL refused).
    GLuint FramebufferOf(const RenderTexture* target);
    /// SetTarget for a framebuffer made elsewhere (the layer cache's pictures).
    void BindFramebuffer(GLuint framebuffer, const glm::ivec4& viewport);
    /// Limits drawing and clears to `rect` (x, y, width, height in pixels of the target) until
    /// the next target is bound.
    void SetScissor(const glm::ivec4& rect);
    /// Clears the viewport of the current target.
    void Clear(bool color, bool depth, Color clearColor);
    /// Clears only the depth, to `depth` (0 the near plane, 1 the far).
    void ClearDepth(float depth);
    /// World to clip space for the draws that follow.
    void SetViewProjection(const glm::mat4& viewProjection) { viewProjection_ = viewProjection; }

    /// One draw call of the whole mesh. `skin`, when given, holds one matrix per bone
    /// (bone.localToWorld * bindpose); vertices then follow their bone and objectToWorld is
    /// not used. `color`, when given, stands in for the material's colour. False when nothing
    /// was drawn (empty mesh, broken program).
    bool Draw(const Mesh& mesh, const Material& material, const glm::mat4& objectToWorld,
              const std::vector<glm::mat4>* skin = nullptr, const Color* color = nullptr);

    /// Pixels of `source` (null: the back buffer), bottom row first, into `out`. False (and
    /// transparent black pixels) when the source cannot be read.
    bool ReadPixels(const RenderTexture* source, int x, int y, int width, int height,
                    std::vector<Color32>& out);

    /// The last frame was presented, and so flushed: nothing is queued.
    void FrameStarted() { drawnSinceFlush_ = false; }
    /// Forgets the GL state it remembers; call after someone else drew (Dear ImGui).
    void InvalidateState();
    /// Forgets which textures the units hold; call after binding one outside the device.
    void ForgetTextureBindings() { textures_.ForgetBindings(); }
    /// Frees GPU copies of meshes and textures that no longer exist.
    void CollectGarbage();

    RenderStats& stats() { return stats_; }
    GpuMeshCache& meshes() { return meshes_; }
    /// What the mesh and texture caches and the cached pictures hold.
    GpuMemory gpuMemory() const;
    /// A cached picture (TargetPicture) took `bytes` (freed: negative).
    void CountPicture(std::ptrdiff_t bytes);

  private:
    struct DrawState {
        int program = -1;
        int blend = -1;
        int zWrite = -1;
        int zTest = -1;
    };

    GpuProgram* Program(ProgramFeatures features);
    void ApplyState(const class Shader& shader);
    void UploadBones(const std::vector<glm::mat4>& skin);
    void SetMaterialUniforms(const GpuProgram& program, const Material& material,
                             const Color* color);

    RenderStats stats_;
    GpuMeshCache meshes_;
    GpuTextureCache textures_;
    std::unique_ptr<GpuProgram> programs_[ProgramFeatures::kCount];
    bool programFailed_[ProgramFeatures::kCount] = {};
    GLuint boneTexture_ = 0;
    int boneRows_ = 0;  // rows of 256 bones the bone texture holds
    glm::mat4 viewProjection_{1.0f};
    DrawState state_;
    bool drawnSinceFlush_ = false;
    GpuCopies pictures_;
};

}  // namespace engine
