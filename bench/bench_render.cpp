// What a mesh whose vertices change every frame costs to draw (the hair while a tool acts:
// its vertex array is handed over each frame), against sending the same bytes to the GPU
// with nothing else around them. The same draw with the vertices left alone (argument 0)
// separates the upload from the frame's clear and rasterising, which on a software
// rasteriser is most of it.
#include <GL/glcorearb.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_module.h"

namespace {

// Draws a square grid through the engine's camera, mesh and renderer, and separately rewrites a
// bare GL buffer with the same positions. Both benchmarks swap between two vertex arrays built
// before timing starts, and both borrow the one hidden context that Context makes on first use, so
// either can run alone or first. The grid's side sets the payload for both: 40,000 positions of 12
// bytes, 480,000 bytes an iteration.
constexpr int kSide = 200;  // 200 x 200 = 40,000 vertices
constexpr int kScreen = 256;

// The static is initialised once, so a failed creation is remembered too: later calls return the
// same null, and each caller has to check for it before touching GL.
engine::GlContext* Context() {
    static std::unique_ptr<engine::GlContext> gl = [] {
        // The last argument 0 keeps a video driver already chosen in the environment; the
        // offscreen one is only the default.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Log::SetPrintLevel(engine::LogLevel::Warning);
        return engine::GlContext::Create(
            {.width = kScreen, .height = kScreen, .hidden = true, .vsync = false});
    }();
    return gl.get();
}

// Vertices go row by row, so (x, y) sits at y * kSide + x, the order GridTriangles relies on.
// Columns 0 to 199 map to -1 to 1. `wave` moves only z, by 0, 0.01 or 0.02 in turn across the
// columns, so Grid(0) and Grid(1) differ in data but not in x and y.
std::vector<glm::vec3> Grid(float wave) {
    std::vector<glm::vec3> v;
    v.reserve(kSide * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            v.emplace_back(x / float(kSide - 1) * 2 - 1, y / float(kSide - 1) * 2 - 1,
                           wave * 0.01f * (x % 3));
    return v;
}

std::vector<int> GridTriangles() {
    std::vector<int> t;
    // Stopping one short of the last row and column keeps every index in range: the last cell
    // starts at 198 * 200 + 198 = 39,798 and its far corner is 39,999.
    for (int y = 0; y + 1 < kSide; ++y)
        for (int x = 0; x + 1 < kSide; ++x) {
            const int i = y * kSide + x;
            // Two triangles with the same winding; the first cell gives 0, 1, 200 and 1, 201, 200.
            t.insert(t.end(), {i, i + 1, i + kSide, i + 1, i + kSide + 1, i + kSide});
        }
    return t;
}

void BM_DrawMesh(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    engine::GlContext* gl = Context();
    if (!gl) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    engine::EngineConfig config;
    config.screen = {kScreen, kScreen, 96.0f};
    engine::Engine eng(config);
    eng.AddModule(std::make_unique<engine::RenderModule>(gl));
    engine::GameObject* camObject = engine::GameObject::Create("Camera");
    camObject->transform()->SetLocalPosition({0, 0, 10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1.0f;
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<glm::vec3> frames[2] = {Grid(0), Grid(1)};
    mesh->SetVertices(frames[0]);
    mesh->SetColors32(
        std::vector<engine::Color32>(kSide * kSide, engine::Color32(200, 120, 60, 255)));
    mesh->SetTriangles(GridTriangles());
    mesh->RecalculateBounds();
    engine::GameObject* hair = engine::GameObject::Create("Hair");
    hair->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
    hair->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Opaque")));
    int frame = 0;
    for (auto _ : state) {
        // The pre-increment makes the first timed frame take frames[1], since the mesh already
        // holds frames[0]; from then on each frame's data differs from the last.
        if (changing) mesh->SetVertices(frames[++frame & 1]);
        eng.Step(1.0f / 60.0f);
        // GL may queue commands and return early; waiting here puts the drawing inside the
        // iteration that asked for it.
        glFinish();
    }
    // With the vertices left alone no positions are handed over, so a byte rate would mean
    // nothing.
    if (changing)
        state.SetBytesProcessed(state.iterations() * kSide * kSide *
                                static_cast<int64_t>(sizeof(glm::vec3)));
}
BENCHMARK(BM_DrawMesh)->ArgName("verticesChange")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_UploadTheSameBytesAlone(benchmark::State& state) {
    if (!Context()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    std::vector<glm::vec3> frames[2] = {Grid(0), Grid(1)};
    const auto bytes = static_cast<GLsizeiptr>(frames[0].size() * sizeof(glm::vec3));
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Allocates the storage once, so the loop overwrites a buffer of unchanged size.
    glBufferData(GL_ARRAY_BUFFER, bytes, frames[0].data(), GL_DYNAMIC_DRAW);
    int frame = 0;
    for (auto _ : state) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, frames[++frame & 1].data());
        glFinish();
    }
    glDeleteBuffers(1, &buffer);
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_UploadTheSameBytesAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
